// Expressions of report texts and the formats of printed values.

#include "core/printing/expressioncontext.h"
#include "core/printing/expressiontext.h"
#include "core/printing/valueformatter.h"

#include <QtTest>

#include <cmath>

using namespace korvo::core;
using namespace Qt::StringLiterals;

namespace {

// A context with one row of fields and a few variables; aggregates sum over `rows`.
class FixedContext final : public ExpressionContext
{
public:
    // Keys are upper case because fieldValue upper-cases the requested name, so d.Menge and
    // frxDBDataset1."Menge" both reach MENGE. The data-set part is ignored for the lookup. PE is
    // deliberately a null QVariant.
    QVariantMap fields{{u"ARTIKEL"_s, u"Schütz"_s},
                       {u"MENGE"_s, 4},
                       {u"PREIS"_s, 2.5},
                       {u"PE"_s, QVariant()},
                       {u"LFIRMA"_s, u"Müller"_s}};
    QList<QVariantMap> rows;
    // Each field lookup is appended as "set.field", in the case it was written.
    QStringList asked;

    QVariant fieldValue(const QString &dataSet, const QString &field) override
    {
        asked << dataSet + u'.' + field;
        return fields.value(field.toUpper());
    }
    QVariant variableValue(const QString &name) override
    {
        if (name == u"Auftragsnummer"_s)
            return u"EL/1042"_s;
        if (name == u"Page#"_s)
            return 3;
        return {};
    }
    // Swaps each row into fields in turn, so the argument's field lookups see that row, then
    // restores the row in hand. With no argument, every row counts 1. Count returns the row count
    // as qint64; every other kind returns the sum.
    QVariant aggregateValue(Expression::Aggregate kind, const Expression &argument) override
    {
        const QVariantMap saved = fields;
        double sum = 0;
        for (const QVariantMap &r : rows) {
            fields = r;
            sum += argument.isValid() ? argument.evaluate(*this).toDouble() : 1;
        }
        fields = saved;
        return kind == Expression::Aggregate::Count ? QVariant(qint64(rows.size())) : QVariant(sum);
    }
    // Only BE 2 has a unit name, "m"; every other number gives empty text.
    QString unitName(int be) override { return be == 2 ? u"m"_s : QString(); }
};

// Formats with a default-constructed ReportObject in the German locale, which is why the expected
// results use a decimal comma, e.g. "11,5".
QString plain(const QVariant &v)
{
    ReportObject o;
    return ValueFormatter::format(v, o, QLocale(QLocale::German, QLocale::Germany));
}

} // namespace

class TestExpression final : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data();
    void evaluate();
    void parseErrors_data();
    void parseErrors();
    void integerDivision_outsideRange_data();
    void integerDivision_outsideRange();
    void deepExpressions_areRefused_data();
    void deepExpressions_areRefused();
    void text_keepsLiteralsAndBrokenBrackets();
    void aggregates_evaluateArgumentPerRow();
    void format_data();
    void format();
    void number_asQLocaleWritesIt_data();
    void number_asQLocaleWritesIt();
};

void TestExpression::evaluate_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result"); // printed without format

    QTest::newRow("quoted field") << u"frxDBDataset1.\"Artikel\""_s << u"Schütz"_s;
    QTest::newRow("bare field") << u"frxDBDataset1.Menge"_s << u"4"_s;
    QTest::newRow("variable") << u"Auftragsnummer"_s << u"EL/1042"_s;
    QTest::newRow("page number") << u"Page#"_s << u"3"_s;
    // Evaluates as 2 + 12 - 2.5 = 11.5, so "/" divides as floating point even between integers.
    QTest::newRow("arithmetic precedence") << u"2 + 3 * 4 - 10 / 4"_s << u"11,5"_s;
    QTest::newRow("parentheses, unary minus") << u"-(2 + 3) * 2"_s << u"-10"_s;
    // 4 * 2.5 = 10. FixedContext ignores the data-set name "d".
    QTest::newRow("field arithmetic") << u"d.\"Menge\" * d.\"Preis\""_s << u"10"_s;
    QTest::newRow("text concatenation") << u"'Nr. ' + Auftragsnummer"_s << u"Nr. EL/1042"_s;
    // PE is null and counts as 0 here, so 0 + 1 prints "1".
    QTest::newRow("null field as zero") << u"d.PE + 1"_s << u"1"_s;
    // The evaluated value must print as empty text, not as a number or an error message.
    QTest::newRow("division by zero prints empty") << u"d.Menge / 0"_s << QString();
    QTest::newRow("iif on null") << u"IIF(d.PE > 0, d.PE, 1)"_s << u"1"_s;
    QTest::newRow("iif on text") << u"IIF(d.LFirma = 'Müller', 'ja', 'nein')"_s << u"ja"_s;
    // "and" binds before "or": (4 > 3) and not (4 > 5) is true, and "or false" keeps it true,
    // printed as True.
    QTest::newRow("and / or / not")
        << u"(d.Menge > 3) and not (d.Menge > 5) or false"_s << u"True"_s;
    // 17 div 5 = 3, times 10 gives 30, plus 17 mod 5 = 2 gives 32. So div and mod bind as tightly
    // as "*".
    QTest::newRow("div and mod") << u"17 div 5 * 10 + 17 mod 5"_s << u"32"_s;
    // COPY counts from 1: COPY('Schütz', 1, 3) is "Sch", upper-cased to "SCH". Then "xy" and the
    // trimmed "a" follow.
    QTest::newRow("string functions")
        << u"UPPER(COPY(d.Artikel, 1, 3)) + LOWER('XY') + TRIM('  a ')"_s << u"SCHxya"_s;
    // ROUND rounds the half up: 2.345 to two places gives 2,35.
    QTest::newRow("round") << u"ROUND(2.345, 2)"_s << u"2,35"_s;
    QTest::newRow("unit name") << u"UNIT(2)"_s << u"m"_s;
    QTest::newRow("doubled quote in text") << u"'it''s'"_s << u"it's"_s;
    QTest::newRow("isempty") << u"ISEMPTY(d.PE)"_s << u"True"_s;
    // Positions and digit counts far beyond any integer are held at the edge, not wrapped.
    const QString huge(40, u'1');
    QTest::newRow("copy from beyond the end") << u"COPY(d.Artikel, %1, 2)"_s.arg(huge) << QString();
    // A length past the end takes the rest of the text from position 2: "chütz".
    QTest::newRow("copy a huge length") << u"COPY(d.Artikel, 2, %1)"_s.arg(huge) << u"chütz"_s;
    // A start far before 1 is held at the first character, so three characters give "Sch".
    QTest::newRow("copy from a huge negative")
        << u"COPY(d.Artikel, -%1, 3)"_s.arg(huge) << u"Sch"_s;
    QTest::newRow("round to huge digits") << u"ROUND(2.345, %1)"_s.arg(huge) << u"2,345"_s;
    // A huge negative digit count rounds everything away, giving 0.
    QTest::newRow("round to huge negative digits") << u"ROUND(2.345, -%1)"_s.arg(huge) << u"0"_s;
    QTest::newRow("unit of a huge number") << u"UNIT(%1)"_s.arg(huge) << QString();
}

void TestExpression::evaluate()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QString error;
    // On failure, parse returns an invalid Expression and fills error, which becomes the failure
    // message.
    const Expression e = Expression::parse(expression, &error);
    QVERIFY2(e.isValid(), qPrintable(error));
    FixedContext ctx;
    QCOMPARE(plain(e.evaluate(ctx)), result);
}

void TestExpression::parseErrors_data()
{
    // Each row must fail to parse and must leave a non-empty message.
    QTest::addColumn<QString>("expression");
    QTest::newRow("empty") << QString();
    QTest::newRow("dangling operator") << u"1 +"_s;
    QTest::newRow("unclosed string") << u"'abc"_s;
    QTest::newRow("unclosed parenthesis") << u"(1 + 2"_s;
    QTest::newRow("unknown function") << u"FOO(1)"_s;
    QTest::newRow("wrong argument count") << u"IIF(1, 2)"_s;
    // A data-set name followed by a dot needs a field name after it.
    QTest::newRow("field without name") << u"data."_s;
    QTest::newRow("stray character") << u"1 ; 2"_s;
    // SUM needs an argument, whereas COUNT() without one is accepted, as
    // aggregates_evaluateArgumentPerRow shows.
    QTest::newRow("sum without argument") << u"SUM()"_s;
}

void TestExpression::parseErrors()
{
    QFETCH(QString, expression);
    QString error;
    QVERIFY(!Expression::parse(expression, &error).isValid());
    QVERIFY(!error.isEmpty());
}

void TestExpression::integerDivision_outsideRange_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("result");
    // -2^63 div -1 overflows a signed 64-bit integer, so the expected result is the double 2^63.
    QTest::newRow("min div -1") << u"-9223372036854775808 div -1"_s << 9223372036854775808.0;
    QTest::newRow("min mod -1") << u"-9223372036854775808 mod -1"_s << 0.0;
    QTest::newRow("min div 1") << u"-9223372036854775808 div 1"_s << -9223372036854775808.0;
    // 10^19 is above the largest qint64 (about 9.22·10^18). 10^19 mod 3 is 1 because 10 leaves 1
    // modulo 3.
    QTest::newRow("beyond 64 bits mod") << u"10000000000000000000 mod 3"_s << 1.0;
    QTest::newRow("beyond 64 bits div") << u"10000000000000000000 div 4"_s << 2500000000000000000.0;
    // mod keeps the sign of the dividend: 10^19 mod 7 is 3, so -10^19 mod 7 is -3.
    QTest::newRow("negative beyond mod") << u"-10000000000000000000 mod 7"_s << -3.0;
    QTest::newRow("divisor beyond") << u"5 div 10000000000000000000"_s << 0.0;
    // Operands are truncated toward zero first: -17.9 becomes -17, -17 div 5 = -3 and -17 mod 5 =
    // -2, which adds up to -5. Without truncation, mod would give -2.9.
    QTest::newRow("fractions truncate") << u"-17.9 div 5 + -17.9 mod 5"_s << -5.0;
}

void TestExpression::integerDivision_outsideRange()
{
    QFETCH(QString, expression);
    QFETCH(double, result);
    QString error;
    const Expression e = Expression::parse(expression, &error);
    QVERIFY2(e.isValid(), qPrintable(error));
    FixedContext ctx;
    const QVariant value = e.evaluate(ctx);
    // Each of these must yield a number, not an invalid QVariant.
    QVERIFY(value.isValid());
    QCOMPARE(value.toDouble(), result);
}

// Each of these overflowed the stack while parsing, evaluating or freeing the expression.
void TestExpression::deepExpressions_areRefused_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("valid");
    // The refused rows go far past the nesting limit, while 50 parentheses and 150 chained
    // additions must still parse, so the limit lies between these sizes.
    QTest::newRow("10000 parentheses")
        << QString(10000, u'(') + u'1' + QString(10000, u')') << false;
    // A chain of "+" counts as nesting, one level per operator, so it is refused like deep
    // parentheses.
    QTest::newRow("30000 chained +1") << u"1"_s + u" + 1"_s.repeated(30000) << false;
    QTest::newRow("100000 minus signs") << QString(100000, u'-') + u'1' << false;
    QTest::newRow("100000 plus signs") << QString(100000, u'+') + u'1' << false;
    QTest::newRow("100000 not") << u"not "_s.repeated(100000) + u"true"_s << false;
    QTest::newRow("nested calls") << u"ABS("_s.repeated(5000) + u'1' + QString(5000, u')') << false;
    QTest::newRow("nested aggregates")
        << u"SUM("_s.repeated(5000) + u'1' + QString(5000, u')') << false;
    QTest::newRow("50 parentheses") << QString(50, u'(') + u'1' + QString(50, u')') << true;
    QTest::newRow("150 chained +1") << u"1"_s + u" + 1"_s.repeated(150) << true;
}

void TestExpression::deepExpressions_areRefused()
{
    QFETCH(QString, expression);
    QFETCH(bool, valid);
    QString error;
    const Expression e = Expression::parse(expression, &error);
    QCOMPARE(e.isValid(), valid);
    if (!valid) {
        // A refusal must carry the nesting message, not some other parse error.
        QVERIFY2(error.contains(u"nested more than"_s), qPrintable(error));
        return;
    }
    FixedContext ctx;
    // Accepted deep expressions must still evaluate to a valid value, and neither of them reads
    // TotalPages#.
    QVERIFY(e.evaluate(ctx).isValid());
    QVERIFY(!e.usesTotalPages());
}

void TestExpression::text_keepsLiteralsAndBrokenBrackets()
{
    FixedContext ctx;
    const auto format = [](const QVariant &v) { return plain(v); };

    // Text outside brackets is kept as written. The ']' in "(x]" has no opening bracket and stays
    // plain text.
    const ExpressionText text(u"Seite [Page#] – [frxDBDataset1.\"Artikel\"] (x]"_s);
    QVERIFY(!text.isConstant());
    QVERIFY(text.errors().isEmpty());
    QCOMPARE(text.evaluate(ctx, format), u"Seite 3 – Schütz (x]"_s);

    // A bracket whose content is not an expression stays as written and is reported.
    const ExpressionText broken(u"Maß [1 +] und [ok"_s);
    QCOMPARE(broken.evaluate(ctx, format), u"Maß [1 +] und [ok"_s);
    QCOMPARE(broken.errors().size(), 1);

    // A ']' inside a quoted field name does not end the expression.
    ctx.fields.insert(u"A]B"_s, u"ja"_s);
    // The key "A]B" is already upper case, so fieldValue's upper-cased lookup finds it.
    QCOMPARE(ExpressionText(u"<[d.\"A]B\"]>"_s).evaluate(ctx, format), u"<ja>"_s);
    QVERIFY(ExpressionText(u"[TotalPages#]"_s).usesTotalPages());
}

void TestExpression::aggregates_evaluateArgumentPerRow()
{
    FixedContext ctx;
    // Two rows: 2 at 1.25 and 3 at 10.0.
    ctx.rows = {{{u"MENGE"_s, 2}, {u"PREIS"_s, 1.25}}, {{u"MENGE"_s, 3}, {u"PREIS"_s, 10.0}}};
    const Expression sum = Expression::parse(u"SUM(d.Menge * d.Preis) + COUNT()"_s);
    QVERIFY(sum.isValid());
    QVERIFY(sum.usesAggregate());
    // 2 * 1.25 + 3 * 10 = 32.5, plus COUNT() of 2 rows gives 34.5.
    QCOMPARE(sum.evaluate(ctx).toDouble(), 2 * 1.25 + 3 * 10.0 + 2);
    // The row in hand is untouched.
    QCOMPARE(ctx.fields.value(u"MENGE"_s).toInt(), 4);
}

void TestExpression::format_data()
{
    using F = ReportObject::Format;
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("hideZero");
    QTest::addColumn<QString>("text");

    // The format column holds ReportObject::Format as an int, which format() casts back.
    QTest::newRow("null") << QVariant() << int(F::Currency) << 2 << QString() << false << QString();
    QTest::newRow("plain double") << QVariant(12.5) << int(F::None) << 2 << QString() << false
                                  << u"12,5"_s;
    QTest::newRow("plain integer")
        << QVariant(qint64(1234567)) << int(F::None) << 2 << QString() << false << u"1234567"_s;
    QTest::newRow("currency") << QVariant(1234.5) << int(F::Currency) << 2 << QString() << false
                              << u"1.234,50 €"_s;
    // 2.675 is stored as a double slightly below 2.675, yet it must print as 2,68.
    QTest::newRow("currency rounds half up")
        << QVariant(2.675) << int(F::Currency) << 2 << QString() << false << u"2,68 €"_s;
    // -0.004 rounds to zero and must print without a minus sign.
    QTest::newRow("negative currency")
        << QVariant(-0.004) << int(F::Currency) << 2 << QString() << false << u"0,00 €"_s;
    // Text that reads as a German number is formatted as that number.
    QTest::newRow("currency from text")
        << QVariant(u"7,5"_s) << int(F::Currency) << 2 << QString() << false << u"7,50 €"_s;
    // With Number format, pattern holds a unit that is appended after a space.
    QTest::newRow("number with unit")
        << QVariant(3) << int(F::Number) << 0 << u"Stk."_s << false << u"3 Stk."_s;
    QTest::newRow("number four places")
        << QVariant(0.12345) << int(F::Number) << 4 << QString() << false << u"0,1235"_s;
    QTest::newRow("hidden zero") << QVariant(0.0) << int(F::Currency) << 2 << QString() << true
                                 << QString();
    QTest::newRow("zero shown") << QVariant(0) << int(F::Currency) << 2 << QString() << false
                                << u"0,00 €"_s;
    QTest::newRow("text stays text") << QVariant(u"auf Anfrage"_s) << int(F::Currency) << 2
                                     << QString() << false << u"auf Anfrage"_s;
    // ISO date text is parsed and printed in the form dd.MM.yyyy.
    QTest::newRow("iso date text")
        << QVariant(u"2024-03-12"_s) << int(F::Date) << 2 << QString() << false << u"12.03.2024"_s;
    // Month names come from the German locale, hence "März".
    QTest::newRow("date pattern") << QVariant(QDate(2024, 3, 2)) << int(F::Date) << 2
                                  << u"d. MMMM yyyy"_s << false << u"2. März 2024"_s;
    QTest::newRow("plain date") << QVariant(QDate(2024, 3, 2)) << int(F::None) << 2 << QString()
                                << false << u"02.03.2024"_s;
    QTest::newRow("date time") << QVariant(QDateTime(QDate(2024, 3, 2), QTime(14, 5)))
                               << int(F::DateTime) << 2 << QString() << false
                               << u"02.03.2024 14:05"_s;
    QTest::newRow("not a date") << QVariant(u"bald"_s) << int(F::Date) << 2 << QString() << false
                                << u"bald"_s;
    // A time pattern applied to a date prints midnight.
    QTest::newRow("date with a time pattern")
        << QVariant(QDate(2024, 3, 2)) << int(F::Date) << 2 << u"dd.MM.yyyy hh:mm"_s << false
        << u"02.03.2024 00:00"_s;
    // Text that reads as zero, even with a leading space and a decimal comma, is hidden like a
    // numeric zero.
    QTest::newRow("text zero hidden")
        << QVariant(u" 0,00"_s) << int(F::None) << 2 << QString() << true << QString();
    QTest::newRow("text zero shown plain")
        << QVariant(u"0"_s) << int(F::None) << 2 << QString() << false << u"0"_s;
}

void TestExpression::format()
{
    QFETCH(QVariant, value);
    QFETCH(int, format);
    QFETCH(int, decimals);
    QFETCH(QString, pattern);
    QFETCH(bool, hideZero);
    QFETCH(QString, text);
    ReportObject o;
    o.format = ReportObject::Format(format);
    o.decimals = decimals;
    o.pattern = pattern;
    o.hideZero = hideZero;
    QCOMPARE(ValueFormatter::format(value, o, QLocale(QLocale::German, QLocale::Germany)), text);
}

void TestExpression::number_asQLocaleWritesIt_data()
{
    QTest::addColumn<QLocale>("locale");
    // Separators of one or more characters, other digits, other group sizes, none at all.
    QLocale plainGerman(QLocale::German, QLocale::Germany);
    // The same German locale without group separators, to check that ValueFormatter follows the
    // locale's number options too.
    plainGerman.setNumberOptions(QLocale::OmitGroupSeparator);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("German, no groups") << plainGerman;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland);
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("Hindi, groups of two") << QLocale(QLocale::Hindi, QLocale::India);
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("C") << QLocale::c();
}

void TestExpression::number_asQLocaleWritesIt()
{
    QFETCH(QLocale, locale);
    // The values include halves that a double cannot hold exactly (2.675, 999.995), amounts large
    // enough to need grouping, and magnitudes such as 1e16 and 5e20 past the range where doubles
    // hold every integer.
    const double values[] = {
        0,          -0.004,     0.5,          2.675, -2.675,           7,    999.995, 1234.5,
        -12345.678, 1234567.89, 9876543210.5, -1e-9, 123456789012.345, 1e16, -5e20};
    for (int decimals = 0; decimals <= 4; ++decimals) {
        for (const double v : values) {
            // Rounded half away from zero, then written by QLocale.
            const double scale = std::pow(10.0, decimals);
            double scaled = v * scale;
            // std::round rounds halves away from zero. The 1e-7 nudge moves scaled values that
            // binary storage puts a hair below a half over it.
            scaled = std::round(scaled + (scaled >= 0 ? 1e-7 : -1e-7));
            double rounded = scaled / scale;
            // A negative value that rounds to zero comes back as -0.0, e.g. -0.004 at two places.
            // Setting it to plain 0 keeps QLocale from writing a minus sign.
            if (rounded == 0)
                rounded = 0;
            // The result must equal QLocale's own output for every locale, every decimal count
            // from 0 to 4 and every value, so separators, digits and grouping all come from the
            // locale.
            QCOMPARE(ValueFormatter::number(v, decimals, locale),
                     locale.toString(rounded, 'f', decimals));
        }
    }
}

QTEST_MAIN(TestExpression)
#include "tst_expression.moc"
