/*
 * Splits a report object's text once, at construction, into literal runs and bracketed
 * expressions, and evaluates them against a context for each row. The constructor scans for '[',
 * finds the matching ']' with closingBracket and parses the content with Expression::parse. A
 * parsed bracket becomes its own part; a failed one is copied back into the surrounding literal
 * and its message goes to m_errors. Consecutive characters collect into one literal part, so a new
 * part starts only where a parsed expression interrupts. usesTotalPages and fields fold over the
 * parts, evaluate joins literals with formatted values, and evaluateValue keeps the raw value when
 * the text is a single expression.
 */
#include "core/printing/expressiontext.h"

#include "core/printing/expressioncontext.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Index of the ']' that closes the bracket opened at `open`, skipping quoted parts; -1 if none.
qsizetype closingBracket(const QString &text, qsizetype open)
{
    // While inside a quoted run this holds the opening quote and is null otherwise, so in [IIF(a,
    // ']', b)] the quoted ']' does not close the bracket.
    QChar quote;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u']') {
            return i;
        } else if (c == u'[' || c == u'\n') {
            return -1;
        }
    }
    return -1;
}

} // namespace

ExpressionText::ExpressionText(const QString &text)
{
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'[') {
            const qsizetype close = closingBracket(text, i);
            // The search starts at i + 1, so any found bracket is past i. Example: "Nr.
            // [Auftragsnummer]" has '[' at 4 and ']' at 19, giving source mid(5, 14) =
            // "Auftragsnummer".
            if (close > i) {
                const QString source = text.mid(i + 1, close - i - 1);
                QString error;
                Expression e = Expression::parse(source, &error);
                if (e.isValid()) {
                    // The pending literal is flushed first so that the parts keep the order of the
                    // text.
                    if (!literal.isEmpty()) {
                        m_parts.append({literal, {}});
                        literal.clear();
                    }
                    m_parts.append({{}, e});
                    // Only a parsed expression clears it; a text whose brackets all failed stays
                    // constant.
                    m_constant = false;
                } else {
                    m_errors << u"[%1]: %2"_s.arg(source, error);
                    // The failed bracket is kept with both brackets and joins the current literal
                    // run.
                    literal += text.mid(i, close - i + 1);
                }
                i = close + 1;
                continue;
            }
        }
        // An unclosed '[' also arrives here as an ordinary character.
        literal += c;
        ++i;
    }
    if (!literal.isEmpty())
        m_parts.append({literal, {}});
}

bool ExpressionText::usesTotalPages() const
{
    for (const Part &p : m_parts) {
        if (p.expression.isValid() && p.expression.usesTotalPages())
            return true;
    }
    return false;
}

bool ExpressionText::totalPagesOnlyAsVariable() const
{
    for (const Part &p : m_parts) {
        if (!p.expression.isValid() || !p.expression.usesTotalPages())
            continue;
        // The trimmed source is compared, so [ totalpages# ] passes while [TotalPages# - 1]
        // returns false. With no use of the count the loop finds nothing and the answer is true.
        const QString t = p.expression.text().trimmed();
        if (t.compare(u"TotalPages#"_s, Qt::CaseInsensitive) != 0
            && t.compare(u"TotalPages"_s, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

QString ExpressionText::evaluate(ExpressionContext &context,
                                 const std::function<QString(const QVariant &)> &format) const
{
    // A text that is one literal (no brackets, or only failed ones) comes back as written, without
    // calling format. An empty text has no parts and gives an empty string.
    if (m_parts.size() == 1 && !m_parts.first().expression.isValid())
        return m_parts.first().literal;
    QString out;
    for (const Part &p : m_parts)
        out += p.expression.isValid() ? format(p.expression.evaluate(context)) : p.literal;
    return out;
}

QVariant ExpressionText::evaluateValue(ExpressionContext &context,
                                       const std::function<QString(const QVariant &)> &format) const
{
    // A lone expression gives its unformatted QVariant, keeping its number or date type; any
    // literal around it forces text.
    if (m_parts.size() == 1 && m_parts.first().expression.isValid())
        return m_parts.first().expression.evaluate(context);
    return evaluate(context, format);
}

QList<std::pair<QString, QString>> ExpressionText::fields() const
{
    QList<std::pair<QString, QString>> out;
    // Fields are listed in part order; the same field read by two parts appears twice.
    for (const Part &part : m_parts)
        out += part.expression.fields();
    return out;
}

} // namespace korvo::core
