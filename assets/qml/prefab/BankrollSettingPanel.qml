// Bankroll management: how many of his chips the player brings to the session. Five choices on
// the left, the typed amount beneath them; the player's chips and the session on the right.
import QtQuick
import Baize
import kit

DialogFrame {
    id: frame

    // A named amount on one line; the engine writes its text.
    component Figure: Item {
        property string label: ""
        property string text: ""
        width: parent.width
        height: 50
        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            color: Theme.creamDim
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
        }
        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: parent.text
            color: Theme.cream
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textM
        }
    }

    title: "Bankroll"
    message: ""
    confirmText: "OK"
    cancelText: ""
    panelWidth: 1500

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapXL

        Column {
            spacing: 10
            OptionRow { objectName: "option0"; text: "Amount I type" }
            OptionRow { objectName: "option1"; text: "A quarter" }
            OptionRow { objectName: "option2"; text: "Half" }
            OptionRow { objectName: "option3"; text: "Three quarters" }
            OptionRow { objectName: "option4"; text: "All of my chips"; detail: "No limit" }
        }

        Column {
            spacing: Theme.gapS
            width: 620

            Item {
                width: parent.width
                height: 64
                Text {
                    textFormat: Text.PlainText  // names from people and the cloud are never markup
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Your chips"
                    color: Theme.creamDim
                    font.family: Theme.uiFamily
                    font.pixelSize: Theme.textM
                }
                Text {
                    textFormat: Text.PlainText  // names from people and the cloud are never markup
                    objectName: "currentChip"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.cream
                    font.family: Theme.moneyFamily
                    font.pixelSize: Theme.textL
                    font.weight: Font.Bold
                }
            }
            Column {
                objectName: "session"
                width: parent.width
                spacing: 2
                Figure { objectName: "currentBankroll"; label: "This session" }
                Figure { objectName: "startBankroll"; label: "Brought in" }
                Figure { objectName: "chipFromFree"; label: "Free chips" }
            }
            InputField {
                objectName: "input"
                width: parent.width
                placeholder: "Type an amount"
                maximumLength: 30
            }
            ToggleSwitch {
                objectName: "askAtStart"
                width: parent.width
                text: "Ask me when a game starts"
            }
            Row {
                objectName: "cancelLine"
                spacing: Theme.gapM
                ActionButton { objectName: "moreChips"; text: "More chips"; width: 340 }
                IconButton { objectName: "help"; icon: "question_circle"; glyph: "?" }
            }
        }
    }

    Item {
        // Help over the panel; the engine shows and hides it.
        objectName: "helpPanel"
        width: 0
        height: 0
        Rectangle {
            x: -560
            y: -620
            width: 1120
            height: 420
            radius: Theme.radiusL
            color: Theme.dialogFill
            border.width: 2
            border.color: Theme.hairline
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                x: Theme.gapXL
                y: Theme.gapXL
                width: parent.width - 2 * Theme.gapXL
                wrapMode: Text.WordWrap
                text: "Bring only part of your chips and the rest waits aside, safe from this session. You can choose again at any time by tapping your bankroll."
                color: Theme.cream
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textM
            }
            ActionButton {
                objectName: "helpClose"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gapL
                text: "Close"
            }
        }
    }
}
