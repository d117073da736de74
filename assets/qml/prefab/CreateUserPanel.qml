// The create-account panel: the avatar to choose, user name, password (masked), e-mail and
// display name, with OK and close. Named parts: panel, avatarScrollView (an AvatarPicker),
// userName, password, email, nickName, ok, close.
import QtQuick
import Baize
import kit

Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        x: -Theme.bleed
        y: -Theme.bleed
        width: parent.width + 2 * Theme.bleed
        height: parent.height + 2 * Theme.bleed
        color: Theme.maskFill
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -Theme.bleed
        preventStealing: true
    }

    Rectangle {
        objectName: "panel"
        anchors.centerIn: parent
        width: 1240
        height: column.implicitHeight + 2 * Theme.gapXL
        radius: Theme.radiusL
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.gold

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapXL
            spacing: Theme.gapM
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Create account"
                color: Theme.gold
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textL
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: Theme.printSpacing
            }
            AvatarPicker { objectName: "avatarScrollView"; width: parent.width; height: 240 }
            // Two entries a row, so that the picker fits above them on a landscape canvas.
            Grid {
                id: entries
                width: parent.width
                columns: 2
                spacing: Theme.gapM
                readonly property real cell: (width - spacing) / 2
                InputField { objectName: "userName"; width: entries.cell; placeholder: "User name" }
                InputField { objectName: "password"; width: entries.cell; placeholder: "Password"; password: true }
                InputField { objectName: "email"; width: entries.cell; placeholder: "E-mail" }
                InputField { objectName: "nickName"; width: entries.cell; placeholder: "Display name" }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapL
                ActionButton { objectName: "close"; text: "Close" }
                ActionButton { objectName: "ok"; gold: true; text: "OK" }
            }
        }
    }
}
