// The stakes a round has on the table: a dim caption over the amount, which the table keeps up to
// date through its part `stakeLabel`.
import QtQuick
import Baize

Column {
    property int pillWidth: 200
    spacing: Theme.gapXS
    FeltText { text: "On the table"; dim: true; font.pixelSize: Theme.textS }
    Pill { objectName: "stakeLabel"; money: true; text: "0"; minWidth: pillWidth }
}
