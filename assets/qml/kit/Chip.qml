// One casino chip, drawn from Chip/chip_<value>.png, or sketched in its colour until the art is
// in. As in the art, the disc fills 0.91 of the square and sits a little high, its shadow below.
import QtQuick
import Baize

Item {
    id: chip
    property int value: 5
    // The figure on the inlay; by default 1000 shows as 1K and a million as 1M.
    property string label: value >= 1000000 && value % 1000000 === 0 ? (value / 1000000) + "M"
                         : value >= 1000 && value % 1000 === 0 ? (value / 1000) + "K" : String(value)
    property int size: Theme.chip

    // Placeholder colours by denomination, as the printed chips use them.
    readonly property color tone: value >= 5000 ? "#C8417F" : value >= 1000 ? "#C98522"
                                : value >= 500 ? "#5B3D9E" : value >= 100 ? "#1D1F24"
                                : value >= 25 ? "#1E7E47" : value >= 5 ? "#B8232F" : "#2E67B1"
    readonly property bool artReady: art.status === Image.Ready

    width: size
    height: size

    // The stand-in is made only while the art is missing; it comes before the picture it stands
    // in for, so that art found at once (as it usually is) leaves it unmade.
    Loader {
        anchors.fill: parent
        z: 1
        active: !chip.artReady
        sourceComponent: Component {
            Item {
                id: sketch
                readonly property real disc: chip.size * 0.91
                anchors.fill: parent

                Rectangle {
                    // Lip and shadow.
                    x: (chip.size - sketch.disc) / 2
                    y: x + chip.size * 0.03
                    width: sketch.disc
                    height: width
                    radius: width / 2
                    color: Qt.darker(chip.tone, 1.6)
                }
                Item {
                    x: (chip.size - sketch.disc) / 2
                    y: x - chip.size * 0.02
                    width: sketch.disc
                    height: width

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: chip.tone
                    }
                    Repeater {
                        // Edge spots.
                        model: 8
                        delegate: Item {
                            required property int index
                            anchors.fill: parent
                            rotation: index * 45
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: sketch.disc * 0.02
                                width: sketch.disc * 0.13
                                height: sketch.disc * 0.14
                                radius: sketch.disc * 0.02
                                color: "#F4EFE2"
                            }
                        }
                    }
                    Rectangle {
                        // Inlay.
                        anchors.centerIn: parent
                        width: sketch.disc * 0.64
                        height: width
                        radius: width / 2
                        color: "#F4EFE2"
                        border.width: Math.max(1, sketch.disc * 0.015)
                        border.color: Qt.rgba(0, 0, 0, 0.2)
                    }
                    Text {
                        textFormat: Text.PlainText  // names from people and the cloud are never markup
                        anchors.centerIn: parent
                        text: chip.label
                        color: chip.tone
                        font.family: Theme.uiFamily
                        font.pixelSize: Math.round(sketch.disc * (chip.label.length > 3 ? 0.22 : 0.29))
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    Image {
        id: art
        anchors.fill: parent
        source: Theme.asset("Chip/chip_" + chip.value + ".png")
        sourceSize: Qt.size(chip.size * 2, chip.size * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
}
