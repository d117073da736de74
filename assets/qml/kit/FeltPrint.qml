// The rules a real table prints on its cloth: a title line (the game's name, or its main pay) over
// smaller lines (the dealer's rule, the insurance line). The table sets both from its server's rules,
// so the print never disagrees with what is paid. Centred on its own width (or aligned by `align`,
// for a print that stands beside a left-set name); set `width` to the room it has.
import QtQuick
import Baize

Column {
    id: cloth
    property string title: ""
    property string lines: ""  // one a line, split at newlines
    property bool dim: true
    property int titleSize: Theme.textM
    property int lineSize: Theme.textS
    property int align: Text.AlignHCenter
    width: 480
    spacing: 6

    // The title keeps its line even before the table writes it, so that the print has its size.
    FeltText {
        width: cloth.width
        text: cloth.title
        dim: cloth.dim
        font.pixelSize: cloth.titleSize
        horizontalAlignment: cloth.align
        wrapMode: Text.WordWrap
    }
    FeltText {
        width: cloth.width
        visible: text !== ""
        text: cloth.lines
        dim: cloth.dim
        font.pixelSize: cloth.lineSize
        font.weight: Font.Medium
        horizontalAlignment: cloth.align
        wrapMode: Text.WordWrap
        lineHeight: 1.15
    }
}
