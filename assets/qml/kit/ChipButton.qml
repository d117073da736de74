// A chip in the tray. The chosen one rises and glows.
import QtQuick
import Baize

Item {
    id: button
    signal tapped()

    property int value: 5
    // The figure on the chip; 1000 shows as 1K unless set.
    property alias label: face.label
    property bool selected: false
    // The chosen chip's glow, which the engine blinks.
    property real glow: 1
    readonly property bool pressed: area.pressed

    width: Theme.chip
    height: Theme.chip

    Item {
        id: body
        width: parent.width
        height: parent.height
        y: button.selected ? -8 : 0
        scale: area.pressed ? 0.94 : 1
        opacity: button.enabled ? 1 : Theme.disabledOpacity
        Behavior on y { NumberAnimation { duration: Theme.selectLift; easing.type: Easing.OutBack } }
        Behavior on scale { NumberAnimation { duration: area.pressed ? Theme.pressIn : Theme.pressOut } }

        Repeater {
            // Stand-in halo built from rings while the glow art is missing: no blur here. It comes
            // before the glow it stands in for, so that art found at once leaves it unmade.
            model: glowArt.status === Image.Ready ? 0 : 7
            delegate: Rectangle {
                required property int index
                anchors.centerIn: parent
                width: button.width * 0.91 + 4 + index * 4
                height: width
                radius: width / 2
                color: Qt.rgba(0.95, 0.8, 0.45, 0.16 - index * 0.02)
                visible: button.selected
            }
        }
        Image {
            id: glowArt
            anchors.centerIn: parent
            // The halo's square is the chip's; a little larger lets it show past the rim.
            width: parent.width * 1.14
            height: width
            source: Theme.asset("Chip/chip_glow.png")
            sourceSize: Qt.size(width * 2, height * 2)
            smooth: true
            visible: button.selected
            opacity: button.glow
        }
        Chip {
            id: face
            anchors.fill: parent
            value: button.value
            size: button.width
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
