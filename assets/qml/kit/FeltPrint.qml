// The rules a real table prints on its cloth: a title line (the game's name, or its main pay) over
// smaller lines (the dealer's rule, the insurance line). The table sets both from its server's rules,
// so the print never disagrees with what is paid. Centred on its own width; set `width`.
import QtQuick
import Baize

Column {
    id: printed
    property string title: ""
    property string lines: ""  // one a line, split at newlines
    property bool dim: true
    property int titleSize: oneLine ? Theme.textS : Theme.textM
    property int lineSize: Theme.textS
    // The lines run on in one row under a title of their size, for a narrow band of cloth.
    property bool oneLine: false
    spacing: oneLine ? 0 : 6
    // A table sets its own width; the print keeps a place on the cloth before its first words.
    width: 640
    height: Math.max(implicitHeight, 1)

    FeltText {
        width: printed.width
        visible: text !== ""
        text: printed.title
        dim: printed.dim
        font.pixelSize: printed.titleSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    FeltText {
        width: printed.width
        visible: text !== ""
        text: printed.oneLine ? printed.lines.split("\n").join("  ·  ") : printed.lines
        dim: printed.dim
        font.pixelSize: printed.lineSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        lineHeight: 1.15
    }
}
