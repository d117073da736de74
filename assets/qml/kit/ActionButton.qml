// A large caption button under the player's thumb. Gold for the one main action, slate for
// the rest. The engine follows `tapped` and drives `enabled` from the button's state.
import QtQuick
import Baize

Item {
    id: button
    signal tapped()

    property string text: ""
    property bool gold: false
    property int fontSize: Theme.textL
    readonly property bool pressed: area.pressed

    implicitWidth: Math.max(Theme.buttonMinWidth, caption.implicitWidth + 2 * Theme.gapXL)
    implicitHeight: Theme.buttonHeight
    width: implicitWidth
    height: implicitHeight

    // The root's scale and opacity belong to the engine; feedback goes on the body.
    Item {
        id: body
        anchors.fill: parent
        scale: area.pressed ? Theme.pressScale : 1
        opacity: button.enabled ? 1 : Theme.disabledOpacity
        Behavior on scale { NumberAnimation { duration: area.pressed ? Theme.pressIn : Theme.pressOut; easing.type: Easing.OutQuad } }

        Rectangle {
            // Lifts the button off the bar.
            anchors.fill: face
            anchors.topMargin: 6
            anchors.bottomMargin: -6
            radius: face.radius
            color: Qt.rgba(0, 0, 0, 0.35)
        }
        Rectangle {
            id: face
            anchors.fill: parent
            radius: Theme.radiusM
            border.width: 1.5
            border.color: button.gold ? Qt.rgba(1, 0.95, 0.8, 0.3) : Qt.rgba(1, 1, 1, 0.07)
            gradient: Gradient {
                GradientStop { position: 0; color: button.gold ? Theme.goldLight : Theme.slate }
                GradientStop { position: 1; color: button.gold ? Theme.goldDeep : Theme.slateDeep }
            }
        }
        Rectangle {
            // Pressed: the face darkens a touch as well as shrinking.
            anchors.fill: face
            radius: face.radius
            color: Qt.rgba(0, 0, 0, 0.18)
            visible: area.pressed
        }
        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            id: caption
            anchors.centerIn: parent
            text: button.text
            color: button.gold ? Theme.ink : Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: button.fontSize
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.capsSpacing * 0.6
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
