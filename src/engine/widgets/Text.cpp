/*
 * Sets and measures the text of labels and kit widgets. Set keeps the source text in NodeData and
 * gives the item either that text or, with `rich`, the HTML that ToHtml makes of it. Get therefore
 * returns what was set, not the HTML.
 */
#include "engine/widgets/Text.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextLayout>

#include "engine/core/Log.h"
#include "engine/quick/Convert.h"
#include "engine/scene/NodeData.h"

namespace engine {
namespace {

// The game's few tags become HTML; everything else is escaped.
QString ToHtml(const QString& markup) {
    static const QRegularExpression tag(R"(<(?:color=(#?\w+)|size=(\d{1,3})|(b)|/(?:color|size|b))>)");
    const auto literal = [](QString text) {
        // Order matters: `&lt;` from Escape is decoded first, or its ampersand would be escaped
        // again, and the line breaks come after escaping, or they would show as text. HTML
        // collapses runs of spaces, hence the `&nbsp;`.
        return text.replace("&lt;", "<").toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
    };
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        html += literal(markup.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();
        if (match.hasCaptured(1)) {
            const Color color = Color::Parse(match.captured(1).toStdString()).value_or(Color());
            html += "<span style='color:" + ToQt(color.Hex()) + "'>";
        } else if (match.hasCaptured(2)) {
            html += "<span style='font-size:" + match.captured(2) + "px'>";
        } else {
            // Each opening tag became a span, so one closing form serves all three.
            html += match.hasCaptured(3) ? "<span style='font-weight:bold'>" : "</span>";
        }
    }
    return html + literal(markup.mid(done));
}

}  // namespace

Text::Text(Node node) : Node(node) {
    CheckKind(node, PropertyOf(node, "text").isValid(), "a text");
}

void Text::Set(const std::string& text) const {
    NodeData* node = Data();
    // hasText tells a text set to empty from one never set, so a first Set of an empty string
    // still reaches the item.
    if (!node || (node->hasText && node->text == text)) return;
    node->text = text;
    node->hasText = true;
    const bool rich = Flag("rich");
    if (!rich && text.find("</color>") != text.npos) Log::Defect("{} needs `rich: true` to show {}", Path(), text);
    SetPropertyOf(*this, "text", rich ? ToHtml(ToQt(text)) : ToQt(text));
}

std::string Text::Get() const {
    return Data() && Data()->hasText ? Data()->text : String("text");
}

// For rich labels only: a plain one would show the `&lt;` itself. ToHtml looks for tags before it
// decodes, so an escaped tag is shown, not obeyed.
std::string Text::Escape(std::string_view text) {
    return ToQt(text).replace('<', "&lt;").toStdString();
}

int Text::FontSize() const {
    return PropertyOf(*this, "font").value<QFont>().pixelSize();
}

void Text::SetFontSize(int size) const {
    // Qt fonts need a pixel size above 0.
    SetNumber("size", std::max(size, 1));
}

void Text::SetAlign(Align align) const {
    const auto flag = align == Align::Left ? Qt::AlignLeft : align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    SetPropertyOf(*this, "horizontalAlignment", static_cast<int>(flag));
}

void Text::SetWrap(bool wrap) const {
    SetFlag("wrap", wrap);
}

float Text::PreferredWidth() const {
    return Number("implicitWidth");
}

float Text::PreferredHeight() const {
    return Number("implicitHeight");
}

std::vector<int> Text::LineStarts(const std::string& text) const {
    // QTextLayout breaks at the line separator, not at a newline. One character replaces one, so
    // positions stay the same.
    const QString whole = ToQt(text).replace('\n', QChar::LineSeparator);
    QTextLayout layout(whole, PropertyOf(*this, "font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    std::vector<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine, which starts where this line ends.
        line.setLineWidth(Size().x - Number("leftPadding") - Number("rightPadding"));
        // textStart counts UTF-16 units, callers count characters: after an emoji and a space it
        // is 3, and the result is 2.
        starts.push_back(static_cast<int>(QStringView(whole).left(line.textStart()).toUcs4().size()));
    }
    layout.endLayout();
    return starts;
}

}  // namespace engine
