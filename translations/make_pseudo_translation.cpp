// Makes the pseudo-language the tests open every window in: each text of a translation
// source file, its letters swapped for accented ones and about 40 % longer, so that a
// text cut off, a window too large for its screen or a text that never went through
// the translation system shows at once.
//
// Usage: make_pseudo_translation <any .ts file of the program> <pseudo .ts to write>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <vector>

namespace
{

// Every ASCII letter has an accented or look-alike partner, so that a shown text with
// a plain ASCII letter left in it came from outside the translation.
const char16_t LowerLetters[] = u"áƀçďéƒĝĥíĵķľɱñöþǫŕšţüṽŵẋýž";
const char16_t UpperLetters[] = u"ÅƁÇĎÉƑĜĤÎĴĶĽṀÑÖÞǪŔŠŢÜṼŴẊÝŽ";

QChar accented(QChar c)
{
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(LowerLetters[c.unicode() - u'a']);
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return QChar(UpperLetters[c.unicode() - u'A']);
    return c;
}

// Parts of a text that must reach the program unchanged: arguments (%1, %L2, %n), the
// window-modified marker, markup tags and entities.
const QRegularExpression &keptAsIs()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(%L?\d+|%n|\[\*\]|<[A-Za-z/!][^>]*>|&[A-Za-z]+;|&#\d+;)"));
    return pattern;
}

// One line of text: letters accented, then about 40 % more letters taken in turn from the
// line itself, so the added width matches the line's own letters.
QString pseudoLine(const QString &line)
{
    QString result;
    QString letters; // what the line shows, without the kept parts, for the filler
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = keptAsIs().globalMatch(line);
    auto addShown = [&](QStringView shown) {
        for (QChar c : shown) {
            const QChar swapped = accented(c);
            result.append(swapped);
            // "&&" shows one ampersand; a lone "&" marks the next letter as the shortcut.
            if (c.isLetterOrNumber())
                letters.append(swapped);
        }
    };
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        addShown(QStringView(line).mid(from, match.capturedStart() - from));
        result.append(match.captured());
        from = match.capturedEnd();
    }
    addShown(QStringView(line).mid(from));
    if (letters.isEmpty())
        return result;
    qsizetype shownLength = 0;
    for (QChar c : line)
        shownLength += c.isSpace() ? 0 : 1;
    const qsizetype extra = (shownLength * 4 + 9) / 10;
    QString filler;
    for (qsizetype i = 0; i < extra; ++i)
        filler.append(letters.at(i % letters.size()).toLower());
    return result + filler;
}

QString pseudo(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = pseudoLine(line);
    return lines.join(QLatin1Char('\n'));
}

struct Message {
    QString source;
    QString comment;
    bool numerus = false;
    int forms = 1;
};

struct Context {
    QString name;
    std::vector<Message> messages;
};

int fail(const QString &text)
{
    std::fprintf(stderr, "make_pseudo_translation: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: make_pseudo_translation <source .ts> <pseudo .ts>"));
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open %1: %2").arg(input.fileName(), input.errorString()));

    std::vector<Context> contexts;
    QXmlStreamReader reader(&input);
    Message message;
    bool obsolete = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("context")) {
                contexts.emplace_back();
            } else if (name == QLatin1String("name") && !contexts.empty()) {
                contexts.back().name = reader.readElementText();
            } else if (name == QLatin1String("message")) {
                message = {};
                message.numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                message.forms = 0;
                obsolete = false;
            } else if (name == QLatin1String("source")) {
                message.source = reader.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = reader.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = reader.attributes().value(QLatin1String("type"));
                obsolete = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
            } else if (name == QLatin1String("numerusform")) {
                ++message.forms;
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
            if (!obsolete && !contexts.empty())
                contexts.back().messages.push_back(message);
        }
    }
    if (reader.hasError())
        return fail(
            QStringLiteral("%1 is not a translation file: %2").arg(input.fileName(), reader.errorString()));

    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    QXmlStreamWriter writer(&output);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
    for (const Context &context : contexts) {
        writer.writeStartElement(QStringLiteral("context"));
        writer.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message &each : context.messages) {
            writer.writeStartElement(QStringLiteral("message"));
            if (each.numerus)
                writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            writer.writeTextElement(QStringLiteral("source"), each.source);
            if (!each.comment.isEmpty())
                writer.writeTextElement(QStringLiteral("comment"), each.comment);
            if (each.numerus) {
                // English plural rules: one form and the others.
                writer.writeStartElement(QStringLiteral("translation"));
                for (int i = 0; i < 2; ++i)
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudo(each.source));
                writer.writeEndElement();
            } else {
                writer.writeTextElement(QStringLiteral("translation"), pseudo(each.source));
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    return 0;
}
