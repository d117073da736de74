// Print on the cloth: spot names, seat names, table rules. Roboto Slab caps in gold.
import QtQuick
import Baize

Text {
    textFormat: Text.PlainText  // names from people and the cloud are never markup
    property bool dim: false
    color: dim ? Theme.goldPrintDim : Theme.goldPrint
    font.family: Theme.titleFamily
    font.pixelSize: Theme.textS
    font.weight: Font.Bold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: Theme.printSpacing
}
