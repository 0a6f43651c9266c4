/*
 * Parses formula text into an immutable tree of shared nodes and evaluates it against an
 * ExpressionContext. ExpressionParser tokenizes the whole text first, then descends by precedence:
 * or, and, not, comparison, plus and minus, multiplication and division, sign, primary. Only the
 * first error is kept; on error parse returns a default Expression that evaluates to null.
 * evaluateNode walks the tree recursively, asking the context for fields, variables, units and
 * aggregates, and the helpers decide how mixed values convert, compare and print. Depth is limited
 * both in the parser's own recursion and in the finished tree.
 */
#include "core/printing/expression.h"

#include "core/printing/expressioncontext.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace korvo::core {

struct Expression::Node
{
    enum class Kind {
        Literal,
        Field,
        Variable,
        Negate,
        Not,
        Binary,
        Call,
        Aggregate
    };
    enum class Op {
        Add,
        Sub,
        Mul,
        Div,
        IntDiv,
        Mod,
        Eq,
        Ne,
        Lt,
        Gt,
        Le,
        Ge,
        And,
        Or
    };

    Kind kind = Kind::Literal;
    QVariant value;  // Literal
    QString name;    // Field: data set; Variable, Call: name (upper case for calls)
    QString field;   // Field
    Op op = Op::Add; // Binary
    Expression::Aggregate aggregate = Expression::Aggregate::Sum;
    // Children in order; an Aggregate node has none for COUNT().
    std::vector<std::shared_ptr<const Node>> args;
    QString argumentText; // Aggregate: source text of its argument
    // A leaf is 1 and a parent is its deepest child plus 1, as set by withArgs.
    int depth = 1;        // levels of the tree from this node down
};

using Node = Expression::Node;
using NodePtr = std::shared_ptr<const Node>;

namespace {

// Deeper expressions are refused: evaluating (and freeing) a tree recurses once per level,
// and a hostile template must not run the stack out. Real templates stay far below.
constexpr int kMaxDepth = 200;

struct Token
{
    enum class Type {
        End,
        Number,
        String,
        QuotedName,
        Ident,
        Op
    };
    Type type = Type::End;
    QString text;
    double number = 0;
    // Offset of the token's first character in the text; used to cut a call's argument text out of
    // the source.
    int pos = 0;
};

bool isIdentStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool isIdentChar(QChar c)
{
    // '#' may follow the first character, so a name such as TotalPages# is one identifier.
    return c.isLetterOrNumber() || c == u'_' || c == u'#';
}

} // namespace

class ExpressionParser
{
public:
    explicit ExpressionParser(const QString &text)
        : m_text(text)
    { }

    // Any token left after a full expression, other than End, is an error.
    Expression run(QString *error)
    {
        tokenize();
        NodePtr root;
        if (m_error.isEmpty()) {
            root = parseOr();
            if (m_error.isEmpty() && peek().type != Token::Type::End)
                fail(u"unexpected \"%1\""_s.arg(peek().text));
        }
        if (!m_error.isEmpty()) {
            if (error)
                *error = m_error;
            return {};
        }
        return Expression(root, m_text);
    }

private:
    void fail(const QString &message)
    {
        // The first message wins, so the earliest fault is reported. Parsing goes on unwinding
        // after a failure, with placeholder literals standing in for the failed parts.
        if (m_error.isEmpty())
            m_error = message;
    }

    void failTooDeep()
    {
        fail(u"the expression is nested more than %1 levels deep"_s.arg(kMaxDepth));
    }

    // Counts the parser's own nesting (parentheses, arguments, signs, "not").
    class DepthGuard
    {
    public:
        explicit DepthGuard(ExpressionParser &parser)
            : m_parser(parser)
        {
            // Counted in the constructor and undone in the destructor, so every return path
            // restores the count.
            if (++m_parser.m_depth > kMaxDepth)
                m_parser.failTooDeep();
        }
        ~DepthGuard() { --m_parser.m_depth; }
        DepthGuard(const DepthGuard &) = delete;
        DepthGuard &operator=(const DepthGuard &) = delete;
        bool tooDeep() const { return m_parser.m_depth > kMaxDepth; }

    private:
        ExpressionParser &m_parser;
    };

    // A node over args: refused when the tree would grow too deep (a long chain of "+ 1"
    // grows it without nesting the parser).
    NodePtr withArgs(std::shared_ptr<Node> node, std::vector<NodePtr> args)
    {
        // Example: in 1 + 2 + 3 the leaves have depth 1, (1 + 2) gets 2 and the outer sum gets 3.
        // Each operator in a left-leaning chain adds a level.
        int depth = 0;
        for (const NodePtr &arg : args)
            depth = std::max(depth, arg->depth);
        node->depth = depth + 1;
        node->args = std::move(args);
        if (node->depth > kMaxDepth) {
            failTooDeep();
            // An empty literal stands in; the recorded error keeps it from being used.
            return literal({});
        }
        return node;
    }

    void tokenize()
    {
        int i = 0;
        const int n = int(m_text.size());
        while (i < n) {
            const QChar c = m_text.at(i);
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token t;
            t.pos = i;
            if (c.isDigit()) {
                int j = i;
                while (j < n && (m_text.at(j).isDigit() || m_text.at(j) == u'.'))
                    ++j;
                t.type = Token::Type::Number;
                t.text = m_text.mid(i, j - i);
                bool ok = false;
                t.number = t.text.toDouble(&ok);
                if (!ok)
                    return fail(u"invalid number \"%1\""_s.arg(t.text));
                i = j;
            } else if (c == u'\'' || c == u'"') {
                // 'text' is a string; "name" is a field name (or a string on its own).
                // A doubled quote stands for itself.
                QString value;
                int j = i + 1;
                bool closed = false;
                while (j < n) {
                    if (m_text.at(j) == c) {
                        // Example: 'it''s' gives the string it's.
                        if (j + 1 < n && m_text.at(j + 1) == c) {
                            value += c;
                            j += 2;
                            continue;
                        }
                        closed = true;
                        ++j;
                        break;
                    }
                    value += m_text.at(j++);
                }
                if (!closed)
                    return fail(u"missing closing quote"_s);
                // A QuotedName is a field name after "." and a plain string anywhere else, as
                // parsePrimary decides.
                t.type = c == u'\'' ? Token::Type::String : Token::Type::QuotedName;
                t.text = value;
                i = j;
            } else if (isIdentStart(c)) {
                int j = i;
                while (j < n && isIdentChar(m_text.at(j)))
                    ++j;
                t.type = Token::Type::Ident;
                t.text = m_text.mid(i, j - i);
                i = j;
            } else {
                static const QStringList twoChar = {u"<>"_s, u"<="_s, u">="_s};
                const QString two = m_text.mid(i, 2);
                t.type = Token::Type::Op;
                // Two-character operators are tried first so "<=" is not split into "<" and "=".
                if (twoChar.contains(two)) {
                    t.text = two;
                    i += 2;
                } else if (QStringView(u"+-*/=<>(),.").contains(c)) {
                    t.text = c;
                    ++i;
                } else {
                    return fail(u"unexpected character \"%1\""_s.arg(c));
                }
            }
            m_tokens.push_back(t);
        }
        Token end;
        end.pos = n;
        // The End token is always last, so peek() never reads past the list.
        m_tokens.push_back(end);
    }

    const Token &peek() const { return m_tokens.at(m_pos); }
    // Never advances past End; taking again at the end keeps returning End.
    Token take() { return m_tokens.at(m_pos < m_tokens.size() - 1 ? m_pos++ : m_pos); }
    bool isOp(const char *op) const
    {
        return peek().type == Token::Type::Op && peek().text == QLatin1String(op);
    }
    bool isWord(const char *word) const
    {
        return peek().type == Token::Type::Ident
            && peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    void expectOp(const char *op)
    {
        // On a mismatch nothing is consumed.
        if (!isOp(op))
            return fail(u"\"%1\" expected"_s.arg(QLatin1String(op)));
        take();
    }

    NodePtr binary(Node::Op op, NodePtr a, NodePtr b)
    {
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::Binary;
        node->op = op;
        return withArgs(std::move(node), {std::move(a), std::move(b)});
    }

    NodePtr parseOr()
    {
        // parseOr starts every parenthesised expression and every call argument, so this guard
        // counts that nesting.
        const DepthGuard guard(*this);
        if (guard.tooDeep())
            return literal({});
        NodePtr left = parseAnd();
        while (m_error.isEmpty() && isWord("or")) {
            take();
            left = binary(Node::Op::Or, left, parseAnd());
        }
        return left;
    }

    NodePtr parseAnd()
    {
        NodePtr left = parseNot();
        while (m_error.isEmpty() && isWord("and")) {
            take();
            left = binary(Node::Op::And, left, parseNot());
        }
        return left;
    }

    NodePtr parseNot()
    {
        if (isWord("not")) {
            take();
            const DepthGuard guard(*this);
            if (guard.tooDeep())
                return literal({});
            auto node = std::make_shared<Node>();
            node->kind = Node::Kind::Not;
            return withArgs(std::move(node), {parseNot()});
        }
        return parseComparison();
    }

    NodePtr parseComparison()
    {
        NodePtr left = parseAdditive();
        static const QList<std::pair<QString, Node::Op>> ops = {
            {u"="_s, Node::Op::Eq}, {u"<>"_s, Node::Op::Ne}, {u"<"_s, Node::Op::Lt},
            {u">"_s, Node::Op::Gt}, {u"<="_s, Node::Op::Le}, {u">="_s, Node::Op::Ge}};
        // Comparisons do not chain: in a = b = c the second "=" is left over, and run reports it
        // as unexpected.
        if (m_error.isEmpty() && peek().type == Token::Type::Op) {
            for (const auto &[text, op] : ops) {
                if (peek().text == text) {
                    take();
                    return binary(op, left, parseAdditive());
                }
            }
        }
        return left;
    }

    NodePtr parseAdditive()
    {
        NodePtr left = parseMultiplicative();
        while (m_error.isEmpty() && (isOp("+") || isOp("-"))) {
            // Left-associative: 10 - 3 - 2 parses as (10 - 3) - 2 = 5.
            const Node::Op op = take().text == u"+"_s ? Node::Op::Add : Node::Op::Sub;
            left = binary(op, left, parseMultiplicative());
        }
        return left;
    }

    NodePtr parseMultiplicative()
    {
        NodePtr left = parseUnary();
        while (m_error.isEmpty()) {
            Node::Op op;
            if (isOp("*"))
                op = Node::Op::Mul;
            else if (isOp("/"))
                op = Node::Op::Div;
            else if (isWord("div"))
                op = Node::Op::IntDiv;
            else if (isWord("mod"))
                op = Node::Op::Mod;
            else
                break;
            take();
            left = binary(op, left, parseUnary());
        }
        return left;
    }

    NodePtr parseUnary()
    {
        if (isOp("-") || isOp("+")) {
            const bool negate = take().text == u"-"_s;
            const DepthGuard guard(*this);
            if (guard.tooDeep())
                return literal({});
            // A plus sign adds no node; "--5" becomes two nested Negate nodes.
            if (!negate)
                return parseUnary();
            auto node = std::make_shared<Node>();
            node->kind = Node::Kind::Negate;
            return withArgs(std::move(node), {parseUnary()});
        }
        return parsePrimary();
    }

    NodePtr literal(const QVariant &value)
    {
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::Literal;
        node->value = value;
        return node;
    }

    NodePtr parsePrimary()
    {
        const Token t = take();
        switch (t.type) {
        case Token::Type::Number:
            // Every numeric literal is held as a double.
            return literal(t.number);
        case Token::Type::String:
        case Token::Type::QuotedName:
            return literal(t.text);
        case Token::Type::Op:
            if (t.text == u"("_s) {
                NodePtr inner = parseOr();
                expectOp(")");
                return inner;
            }
            fail(u"unexpected \"%1\""_s.arg(t.text));
            return literal({});
        case Token::Type::End:
            fail(u"the expression ends too early"_s);
            return literal({});
        case Token::Type::Ident:
            break;
        }

        if (t.text.compare(u"true"_s, Qt::CaseInsensitive) == 0)
            return literal(true);
        if (t.text.compare(u"false"_s, Qt::CaseInsensitive) == 0)
            return literal(false);

        // data set "." field, where the field may be quoted: Orders."Unit price".
        if (isOp(".")) {
            take();
            const Token f = take();
            if (f.type != Token::Type::QuotedName && f.type != Token::Type::Ident) {
                fail(u"field name expected after \"%1.\""_s.arg(t.text));
                return literal({});
            }
            auto node = std::make_shared<Node>();
            node->kind = Node::Kind::Field;
            node->name = t.text;
            node->field = f.text;
            return node;
        }

        if (isOp("(")) {
            // argStart is the offset of "(" and argEnd that of the token after the last argument.
            // The text between them, trimmed, becomes the argument text: SUM( Orders.Qty ) gives
            // "Orders.Qty".
            const int argStart = peek().pos;
            take();
            std::vector<NodePtr> args;
            int argEnd = argStart + 1;
            if (!isOp(")")) {
                for (;;) {
                    args.push_back(parseOr());
                    if (!m_error.isEmpty() || !isOp(","))
                        break;
                    take();
                }
            }
            argEnd = peek().pos;
            expectOp(")");
            return call(t.text, std::move(args),
                        m_text.mid(argStart + 1, argEnd - argStart - 1).trimmed());
        }

        // Any other bare identifier is a variable, looked up by the context at evaluation time.
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::Variable;
        node->name = t.text;
        return node;
    }

    NodePtr call(const QString &name, std::vector<NodePtr> args, const QString &argText)
    {
        // Function names match in any case and are stored in upper case.
        const QString upper = name.toUpper();
        static const QList<std::pair<QString, Expression::Aggregate>> aggregates = {
            {u"SUM"_s, Expression::Aggregate::Sum},
            {u"COUNT"_s, Expression::Aggregate::Count},
            {u"AVG"_s, Expression::Aggregate::Avg},
            {u"MIN"_s, Expression::Aggregate::Min},
            {u"MAX"_s, Expression::Aggregate::Max}};
        auto node = std::make_shared<Node>();
        for (const auto &[aggName, kind] : aggregates) {
            if (upper == aggName) {
                // COUNT accepts zero or one argument, the other aggregates exactly one. The node
                // is still built after the failure, but the error keeps it from being used.
                if (kind == Expression::Aggregate::Count ? args.size() > 1 : args.size() != 1)
                    fail(u"%1 takes %2"_s.arg(aggName,
                                              kind == Expression::Aggregate::Count
                                                  ? u"at most one argument"_s
                                                  : u"one argument"_s));
                node->kind = Node::Kind::Aggregate;
                node->aggregate = kind;
                node->argumentText = argText;
                return withArgs(std::move(node), std::move(args));
            }
        }
        struct Arity
        {
            const char *name;
            int min;
            int max;
        };
        // Name, fewest and most arguments of each plain function; evaluateNode relies on these
        // counts when it indexes arguments.
        static const Arity known[] = {
            {"IIF", 3, 3},  {"IF", 3, 3},     {"UPPER", 1, 1}, {"LOWER", 1, 1},
            {"TRIM", 1, 1}, {"LENGTH", 1, 1}, {"COPY", 2, 3},  {"ROUND", 1, 2},
            {"ABS", 1, 1},  {"INT", 1, 1},    {"STR", 1, 1},   {"UNIT", 1, 1},
            {"DATE", 0, 0}, {"TIME", 0, 0},   {"NOW", 0, 0},   {"ISEMPTY", 1, 1}};
        for (const Arity &a : known) {
            if (upper == QLatin1String(a.name)) {
                if (int(args.size()) < a.min || int(args.size()) > a.max)
                    fail(u"wrong number of arguments for %1"_s.arg(upper));
                node->kind = Node::Kind::Call;
                node->name = upper;
                return withArgs(std::move(node), std::move(args));
            }
        }
        fail(u"unknown function %1"_s.arg(name));
        return literal({});
    }

    QString m_text;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    QString m_error;
    int m_depth = 0;
};

namespace {

bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    // Bool counts as a number, so true + 1 gives 2.
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

double toNumber(const QVariant &v)
{
    if (v.isNull())
        return 0;
    if (isNumeric(v))
        return v.toDouble();
    QString s = v.toString().trimmed();
    bool ok = false;
    double d = s.toDouble(&ok);
    // Text is tried as written, then with a comma read as the decimal point: "3,5" gives 3.5. Text
    // that parses neither way counts as 0.
    if (!ok)
        d = QString(s).replace(u',', u'.').toDouble(&ok);
    return ok ? d : 0;
}

QString toText(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? u"True"_s : u"False"_s;
    return v.toString();
}

bool truthy(const QVariant &v)
{
    if (v.isNull())
        return false;
    if (isNumeric(v))
        return v.toDouble() != 0;
    const QString s = v.toString().trimmed();
    // Blank text, "0" and "false" in any case are false; any other text, such as "no", is true.
    return !s.isEmpty() && s != u"0"_s && s.compare(u"false"_s, Qt::CaseInsensitive) != 0;
}

bool looksNumeric(const QVariant &v)
{
    if (isNumeric(v))
        return true;
    if (v.typeId() != QMetaType::QString)
        return false;
    bool ok = false;
    v.toString().trimmed().toDouble(&ok);
    return ok;
}

int compare(const QVariant &a, const QVariant &b)
{
    // Compares as numbers only when one side has a numeric type and both sides parse as numbers,
    // with null read as 0. So 5 = '5' is true, while '10' < '9' compares two strings as text and
    // is true.
    if ((isNumeric(a) || isNumeric(b)) && looksNumeric(a.isNull() ? QVariant(0) : a)
        && looksNumeric(b.isNull() ? QVariant(0) : b)) {
        const double x = toNumber(a);
        const double y = toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const bool aDate = a.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime;
    const bool bDate = b.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDateTime;
    // Dates compare as dates only when both sides are QDate or QDateTime; otherwise the
    // case-sensitive text compare below decides.
    if (aDate && bDate) {
        const QDateTime x = a.toDateTime();
        const QDateTime y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(toText(a), toText(b));
}

QVariant numberResult(double v)
{
    // Infinity and NaN become null, so a division overflow or a huge product gives an empty value,
    // not "inf".
    if (!std::isfinite(v))
        return {};
    return v;
}

bool fitsInteger(double v)
{
    // Half-open range from -2^63 up to, but not including, 2^63, which qint64 holds exactly.
    return v >= -9223372036854775808.0 && v < 9223372036854775808.0;
}

// A number used as a count, position or digit count: NaN counts as 0 and anything beyond the
// range is held at its edge, so a huge argument behaves like a very large one.
template<typename Int>
Int clampedWhole(double v)
{
    if (std::isnan(v))
        return 0;
    const double low = double(std::numeric_limits<Int>::min());
    const double high = double(std::numeric_limits<Int>::max());
    if (v <= low)
        return std::numeric_limits<Int>::min();
    if (v >= high)
        return std::numeric_limits<Int>::max();
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return Int(v);
}

// "div" and "mod" on whole numbers. Operands or a quotient outside 64-bit integers are
// computed as floating point, as the other operators are, instead of overflowing.
QVariant integerDivision(double a, double b, bool remainder)
{
    // Both operands are truncated first: 7.9 div 2.2 is computed as 7 div 2 = 3.
    a = std::trunc(a);
    b = std::trunc(b);
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return {};
    if (fitsInteger(a) && fitsInteger(b)) {
        const auto x = qint64(a);
        const auto y = qint64(b);
        // x % -1 is always 0 and x / -1 is -x, except for the lowest qint64, whose negation is
        // returned as the double 2^63.
        if (y == -1) // the one quotient that overflows: -(-2^63)
            return remainder
                ? QVariant(qint64(0))
                : (x == std::numeric_limits<qint64>::min() ? numberResult(-a) : QVariant(-x));
        // C++ truncates toward zero, so -7 div 2 is -3 and -7 mod 2 is -1.
        return remainder ? QVariant(x % y) : QVariant(x / y);
    }
    // + 0.0 turns a remainder of -0 into 0.
    return numberResult(remainder ? std::fmod(a, b) + 0.0 : std::trunc(a / b));
}

} // namespace

QVariant evaluateNode(const Node &node, ExpressionContext &ctx)
{
    switch (node.kind) {
    case Node::Kind::Literal:
        return node.value;
    case Node::Kind::Field:
        // Field lookup, including unknown data sets or fields, is left to the context.
        return ctx.fieldValue(node.name, node.field);
    case Node::Kind::Variable:
        return ctx.variableValue(node.name);
    case Node::Kind::Negate:
        return numberResult(-toNumber(evaluateNode(*node.args[0], ctx)));
    case Node::Kind::Not:
        return !truthy(evaluateNode(*node.args[0], ctx));
    case Node::Kind::Aggregate: {
        Expression argument;
        if (!node.args.empty())
            argument = Expression(node.args[0], node.argumentText);
        return ctx.aggregateValue(node.aggregate, argument);
    }
    case Node::Kind::Binary: {
        // And and Or short-circuit: the right side is not evaluated when the left decides, and the
        // result is always a bool.
        if (node.op == Node::Op::And)
            return truthy(evaluateNode(*node.args[0], ctx))
                && truthy(evaluateNode(*node.args[1], ctx));
        if (node.op == Node::Op::Or)
            return truthy(evaluateNode(*node.args[0], ctx))
                || truthy(evaluateNode(*node.args[1], ctx));
        const QVariant a = evaluateNode(*node.args[0], ctx);
        const QVariant b = evaluateNode(*node.args[1], ctx);
        switch (node.op) {
        case Node::Op::Add:
            // Adds numerically only when both sides are numbers or null, so null + null is 0 and 1
            // + '2' concatenates to "12".
            if ((a.isNull() || isNumeric(a)) && (b.isNull() || isNumeric(b)))
                return numberResult(toNumber(a) + toNumber(b));
            return QVariant(toText(a) + toText(b));
        case Node::Op::Sub:
            // The other arithmetic always converts, so 'a' - 1 gives -1.
            return numberResult(toNumber(a) - toNumber(b));
        case Node::Op::Mul:
            return numberResult(toNumber(a) * toNumber(b));
        case Node::Op::Div:
            // Division by zero gives null, not infinity.
            return toNumber(b) == 0 ? QVariant() : numberResult(toNumber(a) / toNumber(b));
        case Node::Op::IntDiv:
            return integerDivision(toNumber(a), toNumber(b), false);
        case Node::Op::Mod:
            return integerDivision(toNumber(a), toNumber(b), true);
        case Node::Op::Eq:
            return compare(a, b) == 0;
        case Node::Op::Ne:
            return compare(a, b) != 0;
        case Node::Op::Lt:
            return compare(a, b) < 0;
        case Node::Op::Gt:
            return compare(a, b) > 0;
        case Node::Op::Le:
            return compare(a, b) <= 0;
        case Node::Op::Ge:
            return compare(a, b) >= 0;
        case Node::Op::And:
        case Node::Op::Or:
            break;
        }
        return {};
    }
    case Node::Kind::Call: {
        const QString &f = node.name;
        if (f == u"IIF"_s || f == u"IF"_s)
            return evaluateNode(*node.args[truthy(evaluateNode(*node.args[0], ctx)) ? 1 : 2], ctx);
        if (f == u"DATE"_s)
            return QDate::currentDate();
        if (f == u"TIME"_s)
            return QTime::currentTime();
        if (f == u"NOW"_s)
            return QDateTime::currentDateTime();
        // Remaining functions evaluate every argument first; the parse-time arity check makes the
        // v[] indexes below valid.
        std::vector<QVariant> v;
        for (const auto &arg : node.args)
            v.push_back(evaluateNode(*arg, ctx));
        if (f == u"UPPER"_s)
            return toText(v[0]).toUpper();
        if (f == u"LOWER"_s)
            return toText(v[0]).toLower();
        if (f == u"TRIM"_s)
            return toText(v[0]).trimmed();
        if (f == u"LENGTH"_s)
            return qint64(toText(v[0]).size());
        if (f == u"STR"_s)
            return toText(v[0]);
        if (f == u"UNIT"_s)
            return v[0].isNull() ? QVariant() : QVariant(ctx.unitName(clampedWhole<int>(toNumber(v[0]))));
        if (f == u"ISEMPTY"_s)
            return toText(v[0]).trimmed().isEmpty();
        if (f == u"COPY"_s) {
            // Positions are 1-based and a start below 1 counts as 1. COPY('Report', 2, 3) gives
            // "epo"; without a length the rest of the text is returned.
            const qsizetype start = qMax<qsizetype>(1, clampedWhole<int>(toNumber(v[1])));
            const qsizetype len = v.size() > 2 ? qMax<qsizetype>(0, clampedWhole<int>(toNumber(v[2]))) : -1;
            return toText(v[0]).mid(start - 1, len);
        }
        if (f == u"ABS"_s)
            return numberResult(std::abs(toNumber(v[0])));
        if (f == u"INT"_s)
            return numberResult(std::trunc(toNumber(v[0])));
        if (f == u"ROUND"_s) {
            // Digits are bounded to -308 through 15. ROUND(1234.5678, 2) scales to 123456.78,
            // rounds half away from zero to 123457, then gives 1234.57; ROUND(1234, -2) gives
            // 1200.
            const double scale = std::pow(10.0, v.size() > 1 ? qBound(-308, clampedWhole<int>(toNumber(v[1])), 15) : 0);
            return numberResult(std::round(toNumber(v[0]) * scale) / scale);
        }
        return {};
    }
    }
    return {};
}

Expression Expression::parse(const QString &text, QString *error)
{
    return ExpressionParser(text).run(error);
}

QVariant Expression::evaluate(ExpressionContext &context) const
{
    // A default Expression, as returned for a parse error, evaluates to null.
    return m_root ? evaluateNode(*m_root, context) : QVariant();
}

namespace {

bool anyNode(const Node &node, bool (*test)(const Node &))
{
    // Recursion is bounded by the tree depth limit set in the parser.
    if (test(node))
        return true;
    for (const auto &arg : node.args) {
        if (anyNode(*arg, test))
            return true;
    }
    return false;
}

} // namespace

bool Expression::usesTotalPages() const
{
    return m_root && anyNode(*m_root, [](const Node &n) {
               // Matches the variable with or without its trailing '#', in any case.
               return n.kind == Node::Kind::Variable
                   && (n.name.compare(u"TotalPages#"_s, Qt::CaseInsensitive) == 0
                       || n.name.compare(u"TotalPages"_s, Qt::CaseInsensitive) == 0);
           });
}

QList<std::pair<QString, QString>> Expression::fields() const
{
    QList<std::pair<QString, QString>> out;
    if (!m_root)
        return out;
    // Walks the tree with an explicit stack. Results are not in source order, and a field used
    // twice appears twice.
    QList<const Node *> pending{m_root.get()};
    while (!pending.isEmpty()) {
        const Node *node = pending.takeLast();
        if (node->kind == Node::Kind::Field)
            out.append({node->name, node->field});
        for (const auto &arg : node->args)
            pending.append(arg.get());
    }
    return out;
}

bool Expression::usesAggregate() const
{
    // True when any node is an Aggregate, nested ones included.
    return m_root
        && anyNode(*m_root, [](const Node &n) { return n.kind == Node::Kind::Aggregate; });
}

} // namespace korvo::core
