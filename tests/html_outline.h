#pragma once

// The HTML of a note read back as its elements, in a reader of the tests'
// own: a word processor given a table never closed, a <q> where a <p>
// belongs or a stray end tag lays out what follows otherwise (a whole
// journal inside one table cell), while Qt's reader forgives most of it.
//
// Two results. The problems: an element not closed, closed out of order,
// closed without being opened, unknown, or out of its place (a <div> inside
// a <tbody>, a <td> outside a row, text between table rows), a table whose
// rows do not hold as many cells as its header, a header row of <td>. And an
// outline, one line per element, indented by depth, that a pinned file holds:
// an element of running text (a paragraph, a heading, an item, a cell) on
// one line with its text as written, escapes and all, and its inline tags
// (<sup>, <sub>, <img>, <sdfield>); a container's children on the lines
// below, then its end tag.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace velmora::test {

struct HtmlOutline {
    QStringList lines;
    QStringList problems;
};

namespace outline_detail {

using namespace Qt::StringLiterals;

struct Node {
    QString name; // empty: text
    QString text; // a text node's text, as written; an element's attributes, as the outline writes them
    QList<std::shared_ptr<Node>> children{};
    Node* parent = nullptr;
};

// Elements that hold others on lines of their own.
inline const QSet<QString>& containers()
{
    static const QSet<QString> names = {u"html"_s, u"head"_s, u"body"_s, u"div"_s, u"table"_s,
                                        u"thead"_s, u"tbody"_s, u"tr"_s, u"ul"_s};
    return names;
}

// Elements of running text, written on one line with what they hold.
inline const QSet<QString>& running_text()
{
    static const QSet<QString> names = {u"title"_s, u"p"_s,  u"h1"_s, u"h2"_s, u"h3"_s,
                                        u"li"_s,    u"td"_s, u"th"_s};
    return names;
}

inline const QSet<QString>& inline_elements()
{
    static const QSet<QString> names = {u"sup"_s, u"sub"_s, u"sdfield"_s, u"img"_s};
    return names;
}

inline const QSet<QString>& void_elements()
{
    static const QSet<QString> names = {u"meta"_s, u"img"_s, u"hr"_s, u"br"_s};
    return names;
}

// Where each element may stand: its parent's name ("" for the document).
inline bool in_place(const QString& name, const QString& parent)
{
    static const QHash<QString, QSet<QString>> parents = {
        {u"html"_s, {QString()}},
        {u"head"_s, {u"html"_s}},
        {u"body"_s, {u"html"_s}},
        {u"meta"_s, {u"head"_s}},
        {u"title"_s, {u"head"_s}},
        {u"div"_s, {u"body"_s}},
        {u"h1"_s, {u"body"_s, u"div"_s}},
        {u"h2"_s, {u"body"_s, u"div"_s}},
        {u"h3"_s, {u"body"_s, u"div"_s}},
        {u"p"_s, {u"body"_s, u"div"_s}},
        {u"ul"_s, {u"body"_s, u"div"_s}},
        {u"table"_s, {u"body"_s, u"div"_s}},
        {u"hr"_s, {u"body"_s, u"div"_s}},
        {u"li"_s, {u"ul"_s}},
        {u"thead"_s, {u"table"_s}},
        {u"tbody"_s, {u"table"_s}},
        {u"tr"_s, {u"table"_s, u"thead"_s, u"tbody"_s}},
        {u"th"_s, {u"tr"_s}},
        {u"td"_s, {u"tr"_s}},
        {u"img"_s, {u"p"_s}},
        {u"sdfield"_s, {u"p"_s}},
        {u"br"_s, {u"p"_s, u"li"_s, u"td"_s, u"th"_s}},
    };
    if (inline_elements().contains(name) && name != u"img"_s && name != u"sdfield"_s)
        return running_text().contains(parent) || inline_elements().contains(parent);
    const auto it = parents.constFind(name);
    return it != parents.constEnd() && it->contains(parent);
}

// The attributes of a start tag (after its name, before its ">"), as
// name="value" in the order written; unquoted values quoted.
inline QString attributes_of(QStringView tag, QStringList& problems)
{
    QStringList written;
    qsizetype i = 0;
    const auto blank = [&] { return i < tag.size() && tag[i].isSpace(); };
    while (i < tag.size()) {
        while (blank())
            ++i;
        if (i >= tag.size() || tag[i] == u'/')
            break;
        const qsizetype start = i;
        while (i < tag.size() && !tag[i].isSpace() && tag[i] != u'=')
            ++i;
        const QString name = tag.mid(start, i - start).toString();
        QString value;
        bool has_value = false;
        while (blank())
            ++i;
        if (i < tag.size() && tag[i] == u'=') {
            has_value = true;
            ++i;
            while (blank())
                ++i;
            if (i < tag.size() && (tag[i] == u'"' || tag[i] == u'\'')) {
                const QChar quote = tag[i];
                const qsizetype end = tag.indexOf(quote, i + 1);
                if (end < 0) {
                    problems << u"attribute %1: its quote is not closed"_s.arg(name);
                    value = tag.mid(i + 1).toString();
                    i = tag.size();
                } else {
                    value = tag.mid(i + 1, end - i - 1).toString();
                    i = end + 1;
                }
            } else {
                const qsizetype begin = i;
                while (i < tag.size() && !tag[i].isSpace())
                    ++i;
                value = tag.mid(begin, i - begin).toString();
            }
        }
        written << (has_value ? name + u"=\""_s + value + u'"' : name);
    }
    return written.isEmpty() ? QString() : u' ' + written.join(u' ');
}

// A node's content on one line: text as written, inline elements as tags.
inline QString inline_text(const Node& node)
{
    QString out;
    for (const auto& child : node.children) {
        if (child->name.isEmpty()) {
            out += child->text;
            continue;
        }
        out += u'<' + child->name + child->text + u'>';
        if (void_elements().contains(child->name))
            continue;
        out += inline_text(*child) + u"</"_s + child->name + u'>';
    }
    return out.replace(u'\n', u"\\n"_s);
}

inline void write(const Node& node, qsizetype depth, QStringList& lines)
{
    const QString indent(2 * depth, u' ');
    if (node.name.isEmpty()) {
        lines << indent + node.text.trimmed().replace(u'\n', u"\\n"_s);
        return;
    }
    const QString start = u'<' + node.name + node.text + u'>';
    if (void_elements().contains(node.name)) {
        lines << indent + start;
        return;
    }
    if (!containers().contains(node.name)) {
        lines << indent + start + inline_text(node) + u"</"_s + node.name + u'>';
        return;
    }
    lines << indent + start;
    for (const auto& child : node.children)
        write(*child, depth + 1, lines);
    lines << indent + u"</"_s + node.name + u'>';
}

// The cells of each row of `table`, and whether its header rows hold <th>
// and its body rows <td>.
inline void check_table(const Node& table, QStringList& problems)
{
    qsizetype columns = -1;
    const auto row = [&](const Node& tr, const QString& group) {
        qsizetype cells = 0;
        for (const auto& cell : tr.children) {
            if (cell->name.isEmpty())
                continue;
            ++cells;
            if (group == u"thead"_s && cell->name != u"th"_s)
                problems << u"a header row holds <%1>: %2"_s.arg(cell->name, inline_text(*cell));
            if (group == u"tbody"_s && cell->name != u"td"_s)
                problems << u"a body row holds <%1>: %2"_s.arg(cell->name, inline_text(*cell));
        }
        if (columns < 0)
            columns = cells;
        else if (cells != columns)
            problems << u"a row of %1 cells in a table of %2 columns"_s.arg(cells).arg(columns);
    };
    bool head = false;
    bool body = false;
    for (const auto& part : table.children) {
        if (part->name == u"tr"_s) {
            row(*part, {});
            continue;
        }
        if (part->name == u"thead"_s) {
            if (head || body)
                problems << u"a <thead> after the table's first rows"_s;
            head = true;
        } else if (part->name == u"tbody"_s) {
            if (!head)
                problems << u"a <tbody> without its <thead>"_s;
            body = true;
        }
        for (const auto& tr : part->children) {
            if (tr->name == u"tr"_s)
                row(*tr, part->name);
        }
    }
}

inline void check_tables(const Node& node, QStringList& problems)
{
    if (node.name == u"table"_s)
        check_table(node, problems);
    for (const auto& child : node.children)
        check_tables(*child, problems);
}

} // namespace outline_detail

// What is read: a whole document, from its <!DOCTYPE html>, as a note is
// written; or what the clipboard takes from a chart's copied data, which
// starts at <html>.
enum class HtmlStart { Doctype, Html };

inline HtmlOutline html_outline(const QString& html, HtmlStart start = HtmlStart::Doctype)
{
    using namespace outline_detail;
    using namespace Qt::StringLiterals;
    HtmlOutline result;
    QStringList& problems = result.problems;
    Node document;
    Node* open = &document;
    // What is open, from the document down, for the problems' words.
    const auto path = [&] {
        QStringList names;
        for (const Node* n = open; n && n != &document; n = n->parent)
            names.prepend(n->name);
        return names.isEmpty() ? u"the document"_s : u'<' + names.join(u"> <"_s) + u'>';
    };
    qsizetype i = 0;
    if (html.startsWith(u"<!DOCTYPE html>"_s, Qt::CaseInsensitive)) {
        result.lines << u"<!DOCTYPE html>"_s;
        i = 15;
    } else if (start == HtmlStart::Doctype) {
        problems << u"no <!DOCTYPE html> at the start"_s;
    }
    while (i < html.size()) {
        const qsizetype lt = html.indexOf(u'<', i);
        const qsizetype text_end = lt < 0 ? html.size() : lt;
        if (text_end > i) {
            const QString text = html.mid(i, text_end - i);
            const bool holds_text = running_text().contains(open->name) || inline_elements().contains(open->name);
            if (!holds_text && !text.trimmed().isEmpty())
                problems << u"text in %1: %2"_s.arg(path(), text.trimmed());
            if (holds_text || !text.trimmed().isEmpty())
                open->children << std::make_shared<Node>(Node{.name = {}, .text = text, .parent = open});
        }
        if (lt < 0)
            break;
        const qsizetype gt = html.indexOf(u'>', lt);
        if (gt < 0) {
            problems << u"a tag not closed by « > »: %1"_s.arg(html.mid(lt, 40));
            break;
        }
        const QStringView tag = QStringView(html).mid(lt + 1, gt - lt - 1);
        i = gt + 1;
        const bool end = tag.startsWith(u'/');
        const QStringView body = end ? tag.mid(1) : tag;
        qsizetype name_end = 0;
        while (name_end < body.size() && !body[name_end].isSpace() && body[name_end] != u'/')
            ++name_end;
        const QString name = body.left(name_end).toString();
        if (name.isEmpty() || name != name.toLower()) {
            problems << u"not a tag of the program's: <%1>"_s.arg(tag.toString());
            continue;
        }
        if (end) {
            if (open->name == name) {
                open = open->parent;
                continue;
            }
            // Closed out of order: what is open above it is not closed.
            Node* match = open;
            while (match && match != &document && match->name != name)
                match = match->parent;
            if (!match || match == &document) {
                problems << u"</%1> in %2, where no <%1> is open"_s.arg(name, path());
                continue;
            }
            while (open != match) {
                problems << u"<%1> not closed before </%2>"_s.arg(open->name, name);
                open = open->parent;
            }
            open = open->parent;
            continue;
        }
        const bool known = containers().contains(name) || running_text().contains(name)
            || inline_elements().contains(name) || void_elements().contains(name);
        if (!known)
            problems << u"an element unknown to a note: <%1> in %2"_s.arg(name, path());
        else if (!in_place(name, open->name))
            problems << u"<%1> in %2"_s.arg(name, path());
        auto node = std::make_shared<Node>(
            Node{.name = name, .text = attributes_of(body.mid(name_end), problems), .parent = open});
        Node* added = node.get();
        open->children << std::move(node);
        if (!void_elements().contains(name) && !body.endsWith(u'/'))
            open = added;
    }
    for (; open && open != &document; open = open->parent)
        problems << u"<%1> never closed"_s.arg(open->name);
    check_tables(document, problems);
    for (const auto& child : document.children)
        write(*child, 0, result.lines);
    return result;
}

} // namespace velmora::test
