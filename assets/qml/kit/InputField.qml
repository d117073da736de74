// A one-line text field: a dark well with a gold edge while it has focus. Reports a person's
// edit when they finish it; text set by code is not reported.
import QtQuick
import Baize

Item {
    id: field
    signal edited(string text)

    property alias text: input.text
    property string placeholder: ""
    property bool password: false
    property int maximumLength: 32767

    width: 600
    height: Theme.tap

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        radius: Theme.radiusM
        color: Theme.wellFill
        border.width: 2
        border.color: input.activeFocus ? Theme.gold : Theme.hairline
        opacity: field.enabled ? 1 : Theme.disabledOpacity
        Behavior on border.color { ColorAnimation { duration: Theme.highlightFade } }

        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            anchors.fill: input
            verticalAlignment: Text.AlignVCenter
            visible: input.text === "" && !input.activeFocus
            text: field.placeholder
            elide: Text.ElideRight
            color: Theme.creamDim
            font: input.font
        }
        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: Theme.gapM
            anchors.rightMargin: Theme.gapM
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: Theme.cream
            selectionColor: Theme.gold
            selectedTextColor: Theme.ink
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textM
            echoMode: field.password ? TextInput.Password : TextInput.Normal
            maximumLength: field.maximumLength
            onEditingFinished: field.edited(text)
        }
    }

    MouseArea {
        // The whole well takes the tap, not just the line of text.
        anchors.fill: parent
        onPressed: mouse => {
            input.forceActiveFocus()
            mouse.accepted = false
        }
    }
}
