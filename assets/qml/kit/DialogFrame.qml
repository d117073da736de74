// A modal question. The mask dims the whole window and swallows every tap beneath it; the
// framed panel in the middle holds a title, a message, optional content and the buttons.
// Named parts: mask, panel, confirm (gold), cancel.
import QtQuick
import Baize

Item {
    id: dialog
    property string title: ""
    property string message: ""
    property string confirmText: "OK"
    // Empty hides the second button.
    property string cancelText: ""
    property int panelWidth: 960
    property int messageSize: Theme.textM
    default property alias content: extra.data

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        objectName: "mask"
        id: mask
        x: -Theme.bleed
        y: -Theme.bleed
        width: dialog.width + 2 * Theme.bleed
        height: dialog.height + 2 * Theme.bleed
        color: Theme.maskFill
    }
    MouseArea {
        // Nothing under a dialog may be tapped, dragged or scrolled.
        anchors.fill: mask
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: frame
        objectName: "panel"
        anchors.centerIn: parent
        width: dialog.panelWidth
        height: column.implicitHeight + 2 * Theme.gapXL
        radius: Theme.radiusL
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline

        Rectangle {
            // A second, inner line gives the frame its printed edge.
            anchors.fill: parent
            anchors.margins: 10
            radius: Theme.radiusL - 6
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0.91, 0.765, 0.416, 0.18)
        }

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapXL
            spacing: Theme.gapL

            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                width: parent.width
                visible: dialog.title !== ""
                text: dialog.title
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.gold
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textL
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: Theme.printSpacing
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                width: parent.width
                visible: dialog.message !== ""
                text: dialog.message
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeight: 1.2
                color: Theme.cream
                font.family: Theme.uiFamily
                font.pixelSize: dialog.messageSize
            }
            Item {
                id: extra
                width: parent.width
                height: childrenRect.height
                visible: children.length > 0
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapL
                ActionButton {
                    objectName: "cancel"
                    visible: dialog.cancelText !== ""
                    text: dialog.cancelText
                }
                ActionButton {
                    objectName: "confirm"
                    gold: true
                    text: dialog.confirmText
                }
            }
        }
    }
}
