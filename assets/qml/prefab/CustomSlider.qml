// An amount picker: minus, the slider, plus, and the amount it stands on.
import QtQuick
import Baize
import kit

Item {
    width: row.implicitWidth
    height: Theme.tap

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapM

        IconButton {
            objectName: "minus"
            icon: "minus"
            glyph: "−"
        }
        SliderBar {
            objectName: "slider"
            anchors.verticalCenter: parent.verticalCenter
            width: 560
            stepSize: 1
        }
        IconButton {
            objectName: "plus"
            icon: "plus"
            glyph: "+"
        }
        Pill {
            objectName: "amount"
            anchors.verticalCenter: parent.verticalCenter
            money: true
            minWidth: 200
            fontSize: Theme.textM
        }
    }
}
