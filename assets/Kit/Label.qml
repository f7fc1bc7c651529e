import QtQuick

// Text in the reading face. Given a width and a height, one line shrinks to fit; so does wrapped text with `fit`.
// It never shrinks below the smallest readable size: a line still too long there ends in an ellipsis.
Text {
    property int size: Theme.body
    property bool bold: true
    property bool centred: false
    property bool wrap: false
    property bool fit: !wrap
    property bool rich: false

    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: size
    font.bold: bold
    font.hintingPreference: Font.PreferNoHinting
    textFormat: rich ? Text.RichText : Text.PlainText
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    fontSizeMode: !fit ? Text.FixedSize : wrap ? Text.Fit : Text.HorizontalFit
    minimumPixelSize: Math.min(size, Theme.smallest)
    elide: fit && !wrap && !rich ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
