// The settings of a blackjack table: the dealer's rule, the side bets offered, the hole card,
// how many decks fill the shoe and when it is shuffled. The engine writes every state.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Table settings"
    message: ""
    confirmText: "Done"
    cancelText: ""
    panelWidth: 1500

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapXL

        Column {
            width: 640
            spacing: 0
            ToggleSwitch { objectName: "hit17Toggle"; width: parent.width; text: "Dealer hits soft 17" }
            ToggleSwitch { objectName: "matchDealerToggle"; width: parent.width; text: "Match the Dealer" }
            ToggleSwitch { objectName: "sideBet213Toggle"; width: parent.width; text: "21+3" }
            ToggleSwitch { objectName: "alwaysShowDealerCardToggle"; width: parent.width; text: "Always show the hole card" }
            Item {
                width: parent.width
                height: Theme.tap
                Text {
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Decks"
                    color: Theme.cream
                    font.family: Theme.uiFamily
                    font.pixelSize: Theme.textM
                }
                Text {
                    objectName: "deckCount"
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "6"
                    color: Theme.gold
                    font.family: Theme.moneyFamily
                    font.pixelSize: Theme.textL
                    font.weight: Font.Bold
                }
            }
            SliderBar { objectName: "decks"; width: parent.width; from: 4; to: 8; stepSize: 1; value: 6 }
        }

        Column {
            width: 620
            spacing: Theme.gapXS
            Text {
                textFormat: Text.PlainText
                height: Theme.tap
                verticalAlignment: Text.AlignVCenter
                text: "Shuffle the shoe"
                color: Theme.goldPrint
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textM
                font.letterSpacing: Theme.printSpacing
            }
            OptionRow { objectName: "shuffleMode0"; width: parent.width }
            OptionRow { objectName: "shuffleMode1"; width: parent.width }
            OptionRow { objectName: "shuffleMode2"; width: parent.width }
            OptionRow { objectName: "shuffleMode3"; width: parent.width }
        }
    }
}
