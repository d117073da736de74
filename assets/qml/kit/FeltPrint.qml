// The rules a real table prints on its cloth: a title line (the game's name, or its main pay) over
// smaller lines (the dealer's rule, the insurance line). The table sets both from its server's rules,
// so the print never disagrees with what is paid. Centred on its own width (or set by
// `horizontalAlignment`, for a print that stands beside a row of cards); set `width`.
import QtQuick
import Baize

Column {
    id: cloth
    property string title: ""
    property string lines: ""  // one a line, split at newlines
    property bool dim: true
    property int titleSize: oneLine ? Theme.textS : Theme.textM
    property int lineSize: Theme.textS
    // Centred by default; a print beside a row of cards reads from its edge.
    property int horizontalAlignment: Text.AlignHCenter
    // The lines run on in one row under a title of their size, for a narrow band of cloth.
    property bool oneLine: false
    width: 600  // a table sets its own
    spacing: oneLine ? 0 : 6

    // Caps as the cloth prints them, but a plural after a figure stays small: "ALL 17s", not "17S".
    function caps(text) {
        return text.toUpperCase().replace(/(\d)S\b/g, "$1s")
    }

    // The title keeps its line even before the table prints it, so the print always has a size.
    FeltText {
        width: cloth.width
        text: cloth.caps(cloth.title)
        font.capitalization: Font.MixedCase
        dim: cloth.dim
        font.pixelSize: cloth.titleSize
        horizontalAlignment: cloth.horizontalAlignment
        wrapMode: Text.WordWrap
    }
    FeltText {
        width: cloth.width
        visible: text !== ""
        text: cloth.caps(cloth.oneLine ? cloth.lines.split("\n").join("  ·  ") : cloth.lines)
        font.capitalization: Font.MixedCase
        dim: cloth.dim
        font.pixelSize: cloth.lineSize
        font.weight: Font.Medium
        horizontalAlignment: cloth.horizontalAlignment
        wrapMode: Text.WordWrap
        lineHeight: 1.15
    }
}
