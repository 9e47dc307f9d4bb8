/*
 * Converts a document to flat ODT with a headless soffice run, then reads that XML into plain
 * lines of facts: page size and margins, headers and footers, paragraphs, lists, tables with their
 * cell borders, fill and padding, boxes, pictures and notes. parse builds a Node tree, and Reader
 * indexes the named styles and then walks the tree. facts() writes the page lines first, then the
 * office:text body, then every note at the end. Boxes and pictures wait in m_pending until their
 * paragraph's line is out, and nested table lines are held until their row's lines are written.
 * facts() appends to m_out, so a second call on the same Reader would repeat every line.
 */
#include "officefacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <vector>

namespace OfficeFacts {

namespace {

// The document as a small tree: each element's qualified name (prefix:name),
// its attributes by qualified name, and its children, text as elements of
// the name "#text".
struct Node
{
    QString name;
    QHash<QString, QString> attributes;
    // Filled only for "#text" nodes; element nodes leave it empty.
    QString text;
    std::vector<std::unique_ptr<Node>> children;

    // A missing key gives an empty string, so callers test isEmpty() rather than presence.
    QString attr(const QString &key) const { return attributes.value(key); }
    // Looks only at direct children and returns the first match, or nullptr when none has that
    // name.
    const Node *child(const QString &childName) const
    {
        for (const auto &c : children) {
            if (c->name == childName)
                return c.get();
        }
        return nullptr;
    }
};

// path is the stack of open elements: StartElement attaches a node to the top and pushes it, and
// EndElement pops it. Character data, including the whitespace between elements, becomes "#text"
// children, which is why readers skip "#text" when they gather paragraphs.
std::unique_ptr<Node> parse(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    auto root = std::make_unique<Node>();
    // The nameless root sits at the bottom of the stack, so top-level elements attach to it.
    std::vector<Node *> path{root.get()};
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto node = std::make_unique<Node>();
            node->name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute &a : reader.attributes())
                node->attributes.insert(a.qualifiedName().toString(), a.value().toString());
            Node *made = node.get();
            path.back()->children.push_back(std::move(node));
            path.push_back(made);
            break;
        }
        case QXmlStreamReader::EndElement:
            path.pop_back();
            break;
        case QXmlStreamReader::Characters: {
            auto node = std::make_unique<Node>();
            node->name = QStringLiteral("#text");
            node->text = reader.text().toString();
            path.back()->children.push_back(std::move(node));
            break;
        }
        default:
            break;
        }
    }
    return root;
}

// Depth-first and pre-order, checking from itself first, so the first match in document order
// wins. Returns nullptr when nothing matches.
const Node *find(const Node &from, const QString &name)
{
    if (from.name == name)
        return &from;
    for (const auto &c : from.children) {
        if (const Node *found = find(*c, name))
            return found;
    }
    return nullptr;
}

// Lengths to millimetres, one decimal: the same twips give the same figure.
QString millimetres(const QString &length)
{
    // Optional minus, digits and dots, then one of the four units. Anything else, such as an empty
    // string, a percentage or a bare number, comes back unchanged, so an empty length stays empty.
    static const QRegularExpression number(QStringLiteral("^(-?[0-9.]+)(in|cm|mm|pt)$"));
    const QRegularExpressionMatch m = number.match(length);
    if (!m.hasMatch())
        return length;
    const double v = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    // Each unit is scaled to millimetres: "1in", "72pt" and "2.54cm" all give 25.4 and print as
    // "25.4". A value already in mm passes through as it is.
    const double mm = unit == QLatin1String("in") ? v * 25.4
        : unit == QLatin1String("cm")             ? v * 10
        : unit == QLatin1String("pt")             ? v * 25.4 / 72
                                                  : v;
    return QString::number(mm, 'f', 1);
}

class Reader
{
public:
    explicit Reader(const Node &root)
        : m_root(root)
    {
        // Only the first element of each group found by find() is read. Automatic styles are
        // inserted second, so one with the same name replaces the common style.
        for (const char *group : {"office:styles", "office:automatic-styles"}) {
            if (const Node *styles = find(root, QLatin1String(group))) {
                for (const auto &s : styles->children) {
                    if (s->name == QLatin1String("style:style") || s->name == QLatin1String("style:page-layout"))
                        m_styles.insert(s->attr(QStringLiteral("style:name")), s.get());
                }
            }
        }
    }

    QStringList facts()
    {
        // Page and header lines come first and notes last, whatever their place in the text.
        page();
        if (const Node *body = find(m_root, QStringLiteral("office:text")))
            items(*body, QString());
        m_out.append(m_notes);
        return m_out;
    }

private:
    // A property of a style or of the styles it is based on.
    QString property(const QString &styleName, const QString &group, const QString &key) const
    {
        // Looks for the key in the style's property group, and if the key is absent there, moves
        // to the parent style. The 20-step cap ends a cycle of parents. An unknown style name
        // gives nullptr and so an empty result.
        const Node *style = m_styles.value(styleName);
        for (int depth = 0; style && depth < 20; ++depth) {
            if (const Node *props = style->child(group)) {
                if (props->attributes.contains(key))
                    return props->attr(key);
            }
            style = m_styles.value(style->attr(QStringLiteral("style:parent-style-name")));
        }
        return QString();
    }

    void page()
    {
        // Only the first master page is read. Without one, no page or header lines are written.
        const Node *master = find(m_root, QStringLiteral("style:master-page"));
        if (!master)
            return;
        const QString layout = master->attr(QStringLiteral("style:page-layout-name"));
        auto p = [&](const char *key) {
            return millimetres(property(layout, QStringLiteral("style:page-layout-properties"), QLatin1String(key)));
        };
        // The lengths are converted to millimetres, while the orientation is passed through as it
        // is stored.
        m_out << QStringLiteral("page %1 x %2 mm, margins top %3 bottom %4 left %5 right %6, %7")
                     .arg(p("fo:page-width"), p("fo:page-height"), p("fo:margin-top"), p("fo:margin-bottom"),
                          p("fo:margin-left"), p("fo:margin-right"),
                          property(layout, QStringLiteral("style:page-layout-properties"),
                                   QStringLiteral("style:print-orientation")));
        for (const auto &part : master->children) {
            // startsWith also catches variants such as "style:header-left" or
            // "style:footer-first". mid(6) drops the "style:" prefix, so the line begins "header:"
            // or "footer-left:".
            if (part->name.startsWith(QLatin1String("style:header")) || part->name.startsWith(QLatin1String("style:footer"))) {
                QStringList lines;
                for (const auto &c : part->children) {
                    if (c->name != QLatin1String("#text"))
                        lines << paragraphText(*c);
                }
                m_out << part->name.mid(6) + QStringLiteral(": ") + lines.join(QStringLiteral(" / "));
            }
        }
    }

    // A paragraph's text: spaces, tabs and line breaks as they show, a page
    // number as #, a note by its mark, boxes and pictures apart.
    QString paragraphText(const Node &node)
    {
        // Walks the children in order and recurses into spans and other wrappers, so nested
        // formatting flattens into one string.
        QString text;
        for (const auto &c : node.children) {
            if (c->name == QLatin1String("#text"))
                text += c->text;
            else if (c->name == QLatin1String("text:s"))
                text += QString(qMax(1, c->attr(QStringLiteral("text:c")).toInt()), QLatin1Char(' '));
            else if (c->name == QLatin1String("text:tab"))
                text += QLatin1Char('\t');
            else if (c->name == QLatin1String("text:line-break"))
                text += QLatin1Char('\n');
            else if (c->name == QLatin1String("text:page-number"))
                text += QLatin1Char('#');
            else if (c->name == QLatin1String("text:note"))
                note(*c);
            else if (c->name == QLatin1String("draw:frame"))
                m_pending << frame(*c);
            else if (c->name != QLatin1String("text:bookmark") && c->name != QLatin1String("text:soft-page-break"))
                text += paragraphText(*c);
        }
        return text;
    }

    void note(const Node &node)
    {
        QStringList lines;
        // Only the note body is read, so the citation mark itself adds nothing. Each body
        // paragraph is trimmed and joined with " / ".
        if (const Node *body = node.child(QStringLiteral("text:note-body"))) {
            for (const auto &c : body->children) {
                if (c->name != QLatin1String("#text"))
                    lines << paragraphText(*c).trimmed();
            }
        }
        m_notes << QStringLiteral("note: ") + lines.join(QStringLiteral(" / "));
    }

    QString frame(const Node &node)
    {
        const QString style = node.attr(QStringLiteral("draw:style-name"));
        auto g = [&](const char *key) { return property(style, QStringLiteral("style:graphic-properties"), QLatin1String(key)); };
        // A frame holding an image is reported by its svg size alone, and any text box in it is
        // not read.
        if (const Node *image = node.child(QStringLiteral("draw:image"))) {
            Q_UNUSED(image);
            return QStringLiteral("picture %1 x %2 mm").arg(millimetres(node.attr(QStringLiteral("svg:width"))),
                                                             millimetres(node.attr(QStringLiteral("svg:height"))));
        }
        QStringList lines;
        if (const Node *box = node.child(QStringLiteral("draw:text-box"))) {
            for (const auto &c : box->children) {
                if (c->name == QLatin1String("#text"))
                    continue;
                // A table inside a box is marked "(table)" without its rows.
                if (c->name == QLatin1String("table:table")) {
                    lines << QStringLiteral("(table)");
                    continue;
                }
                lines << paragraphText(*c);
            }
        }
        // A background colour wins. Otherwise the fill colour counts only when draw:fill is
        // "solid", and with neither the line says "none".
        QString fill = g("fo:background-color");
        if (fill.isEmpty() && g("draw:fill") == QLatin1String("solid"))
            fill = g("draw:fill-color");
        return QStringLiteral("box %1 mm wide, border %2, fill %3: %4")
            .arg(millimetres(node.attr(QStringLiteral("svg:width"))), g("fo:border").isEmpty() ? QStringLiteral("none") : g("fo:border"),
                 fill.isEmpty() ? QStringLiteral("none") : fill, lines.join(QStringLiteral(" / ")));
    }

    void flushPending()
    {
        m_out.append(m_pending);
        m_pending.clear();
    }

    // Only paragraphs, headings, lists and tables are reported, and other elements are skipped
    // with their contents. Each list level adds "list " to the prefix, so a paragraph two lists
    // deep reads "list list p: ".
    void items(const Node &parent, const QString &prefix)
    {
        for (const auto &c : parent.children) {
            if (c->name == QLatin1String("text:p") || c->name == QLatin1String("text:h")) {
                m_out << prefix + QStringLiteral("p: ") + paragraphText(*c);
                flushPending();
            } else if (c->name == QLatin1String("text:list")) {
                for (const auto &item : c->children)
                    items(*item, prefix + QStringLiteral("list "));
            } else if (c->name == QLatin1String("table:table")) {
                table(*c, prefix);
            }
        }
    }

    QString cellFacts(const Node &cell)
    {
        const QString style = cell.attr(QStringLiteral("table:style-name"));
        auto c = [&](const char *key) { return property(style, QStringLiteral("style:table-cell-properties"), QLatin1String(key)); };
        QStringList sides;
        // The fo:border shorthand gives a single entry. Otherwise the four sides are listed in
        // top/left/bottom/right order, with "none" for each one missing.
        if (!c("fo:border").isEmpty()) {
            sides << c("fo:border");
        } else {
            for (const char *side : {"fo:border-top", "fo:border-left", "fo:border-bottom", "fo:border-right"})
                sides << (c(side).isEmpty() ? QStringLiteral("none") : c(side));
        }
        QString padding = millimetres(c("fo:padding"));
        // Without shorthand padding, the four sides are joined with "/" in the same order. Sides
        // that are missing stay empty, so only a top of "1.0" gives "1.0///".
        if (padding.isEmpty()) {
            padding = QStringList{millimetres(c("fo:padding-top")), millimetres(c("fo:padding-left")),
                                  millimetres(c("fo:padding-bottom")), millimetres(c("fo:padding-right"))}
                          .join(QLatin1Char('/'));
        }
        return QStringLiteral("border %1, fill %2, padding %3")
            .arg(sides.join(QLatin1Char('/')), c("fo:background-color").isEmpty() ? QStringLiteral("none") : c("fo:background-color"),
                 padding);
    }

    void table(const Node &node, const QString &prefix)
    {
        const QString name = node.attr(QStringLiteral("table:name"));
        QStringList columns;
        std::vector<const Node *> rows;
        // Gathers column widths and rows, including header rows, and recurses into the row and
        // column groups that wrap them.
        std::function<void(const Node &)> collect = [&](const Node &n) {
            for (const auto &c : n.children) {
                if (c->name == QLatin1String("table:table-column")) {
                    const QString width = property(c->attr(QStringLiteral("table:style-name")),
                                                   QStringLiteral("style:table-column-properties"),
                                                   QStringLiteral("style:column-width"));
                    // A missing or zero repeat counts as one. A column with repeat "3" and width
                    // "2.5cm" adds "25.0" three times.
                    const int repeat = qMax(1, c->attr(QStringLiteral("table:number-columns-repeated")).toInt());
                    for (int i = 0; i < repeat; ++i)
                        columns << millimetres(width);
                } else if (c->name == QLatin1String("table:table-row")) {
                    rows.push_back(c.get());
                } else if (c->name == QLatin1String("table:table-header-rows")) {
                    for (const auto &r : c->children) {
                        if (r->name == QLatin1String("table:table-row")) {
                            rows.push_back(r.get());
                            ++m_headerRows;
                        }
                    }
                } else if (c->name == QLatin1String("table:table-rows") || c->name == QLatin1String("table:table-columns")) {
                    collect(*c);
                }
            }
        };
        // Reset before collecting and printed before any cell is read, so a nested table() call
        // that resets it again does not change this table's line.
        m_headerRows = 0;
        collect(node);
        m_out << prefix + QStringLiteral("table: %1 rows, %2 columns (%3 mm), %4 header rows")
                              .arg(rows.size())
                              .arg(columns.size())
                              .arg(columns.join(QLatin1Char(' ')))
                              .arg(m_headerRows);
        Q_UNUSED(name);
        int r = 0;
        for (const Node *row : rows) {
            QStringList cells;
            QStringList looks;
            for (const auto &cell : row->children) {
                // A cell hidden under another cell's span shows as "-".
                if (cell->name == QLatin1String("table:covered-table-cell")) {
                    cells << QStringLiteral("-");
                    continue;
                }
                if (cell->name != QLatin1String("table:table-cell"))
                    continue;
                QStringList lines;
                QStringList inner;
                for (const auto &c : cell->children) {
                    if (c->name == QLatin1String("text:p") || c->name == QLatin1String("text:h")) {
                        lines << paragraphText(*c);
                        inner.append(m_pending);
                        m_pending.clear();
                    } else if (c->name == QLatin1String("table:table")) {
                        lines << QStringLiteral("(table)");
                        // The nested table writes into m_out. Its lines are cut out from this mark
                        // and kept with the cell, so they follow the outer row's lines instead of
                        // splitting them.
                        const qsizetype before = m_out.size();
                        table(*c, prefix + QStringLiteral("  "));
                        inner.append(m_out.mid(before));
                        m_out.remove(before, m_out.size() - before);
                    } else if (c->name == QLatin1String("text:list")) {
                        for (const auto &item : c->children) {
                            // Only direct paragraphs of each item are read, marked "* ". Lists
                            // nested inside an item are not reached.
                            for (const auto &p : item->children) {
                                if (p->name == QLatin1String("text:p"))
                                    lines << QStringLiteral("* ") + paragraphText(*p);
                            }
                        }
                    }
                }
                QString text = lines.join(QStringLiteral(" / "));
                const int rowSpan = cell->attr(QStringLiteral("table:number-rows-spanned")).toInt();
                const int colSpan = cell->attr(QStringLiteral("table:number-columns-spanned")).toInt();
                // A missing span attribute reads as 0 and is shown as 1, so rows-spanned "2" alone
                // gives " (2x1)", rows by columns.
                if (rowSpan > 1 || colSpan > 1)
                    text += QStringLiteral(" (%1x%2)").arg(qMax(1, rowSpan)).arg(qMax(1, colSpan));
                cells << text;
                looks << cellFacts(*cell);
                m_cellsInner.append(inner);
            }
            // Each row gives two lines, its texts and then its cell looks, followed by whatever
            // its cells held inside them.
            m_out << prefix + QStringLiteral("row %1: ").arg(r) + cells.join(QStringLiteral(" | "));
            m_out << prefix + QStringLiteral("row %1 cells: ").arg(r) + looks.join(QStringLiteral(" | "));
            m_out.append(m_cellsInner);
            m_cellsInner.clear();
            ++r;
        }
    }

    const Node &m_root;
    QHash<QString, const Node *> m_styles;
    QStringList m_out;
    QStringList m_pending; // boxes and pictures of the paragraph being read
    QStringList m_notes;
    QStringList m_cellsInner;
    int m_headerRows = 0;
};

} // namespace

std::optional<QString> toFlatOdt(const QString &file, const QString &outDir)
{
    // nullopt means soffice is not on the path, while an empty string means it ran and the
    // conversion failed.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return std::nullopt;
    QDir().mkpath(outDir);
    QProcess p;
    QStringList env = QProcess::systemEnvironment();
    // HOME and the user installation both point inside outDir, so the run uses its own fresh
    // profile.
    env << QStringLiteral("HOME=") + outDir; // a profile of its own
    p.setEnvironment(env);
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("fodt"),
                      QStringLiteral("--outdir"), outDir, file});
    // Waits at most 300000 ms, five minutes. A timeout, a crash or a nonzero exit code gives an
    // empty string.
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    // Expects outDir to hold the output under the input's complete base name with ".fodt", so
    // "a.b.docx" is looked for as "a.b.fodt".
    const QString made = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".fodt"));
    return QFileInfo::exists(made) ? made : QString();
}

QStringList facts(const QString &fodt)
{
    QFile f(fodt);
    // A file that will not open gives the single line "(unreadable)".
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(unreadable)")};
    // Reader keeps references into the tree, so root has to outlive the facts() call. Here it
    // lives until the function returns.
    const std::unique_ptr<Node> root = parse(f.readAll());
    return Reader(*root).facts();
}

} // namespace OfficeFacts
