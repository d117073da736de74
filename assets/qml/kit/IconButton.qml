// A round icon with a full 110-unit tap target, for the bars and panel corners.
import QtQuick
import Baize

Item {
    id: button
    signal tapped()

    // Name of an icon in icons/, e.g. "gear".
    property string icon: ""
    // Shown while the icon's art is missing.
    property string glyph: "?"
    property int iconSize: Theme.iconSize
    readonly property bool pressed: area.pressed

    width: Theme.tap
    height: Theme.tap

    Item {
        id: body
        anchors.fill: parent
        opacity: button.enabled ? 1 : Theme.disabledOpacity
        scale: area.pressed ? 0.92 : 1
        Behavior on scale { NumberAnimation { duration: area.pressed ? Theme.pressIn : Theme.pressOut } }

        Rectangle {
            anchors.centerIn: parent
            width: button.iconSize + 40
            height: width
            radius: width / 2
            color: Qt.rgba(0.957, 0.937, 0.886, 0.12)
            visible: area.pressed
        }
        // The glyph is made only while the art is missing; it comes before the picture, so that
        // art found at once (as it usually is) leaves it unmade.
        Loader {
            anchors.centerIn: parent
            z: 1
            active: image.status !== Image.Ready
            sourceComponent: Component {
                Text {
                    textFormat: Text.PlainText  // names from people and the cloud are never markup
                    text: button.glyph
                    color: Theme.cream
                    font.family: Theme.uiFamily
                    font.pixelSize: Theme.textM
                    font.weight: Font.Bold
                }
            }
        }
        Image {
            id: image
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            sourceSize: Qt.size(button.iconSize * 2, button.iconSize * 2)
            source: button.icon === "" ? "" : Theme.asset("icons/" + button.icon + ".png")
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
