// The pai gow table's settings: the house way that sets the dealer's hand and the help, ten
// casinos in two columns with the rules of the chosen one beside them, and the two switches:
// clear the table after each hand, and offer the fortune side bet. The engine writes every state.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Table settings"
    message: ""
    confirmText: "Done"
    cancelText: ""
    panelWidth: 1760

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapS
        Text {
            objectName: "houseWayName"
            textFormat: Text.PlainText
            text: ""
            color: Theme.gold
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textM
            font.weight: Font.DemiBold
        }
        Row {
            spacing: Theme.gapM
            Column {
                width: 430
                OptionRow { objectName: "houseWay0"; width: parent.width }
                OptionRow { objectName: "houseWay1"; width: parent.width }
                OptionRow { objectName: "houseWay2"; width: parent.width }
                OptionRow { objectName: "houseWay3"; width: parent.width }
                OptionRow { objectName: "houseWay4"; width: parent.width }
            }
            Column {
                width: 430
                OptionRow { objectName: "houseWay5"; width: parent.width }
                OptionRow { objectName: "houseWay6"; width: parent.width }
                OptionRow { objectName: "houseWay7"; width: parent.width }
                OptionRow { objectName: "houseWay8"; width: parent.width }
                OptionRow { objectName: "houseWay9"; width: parent.width }
            }
            Flickable {
                id: rulesScroll
                objectName: "scroll"
                width: 800
                height: 550
                clip: true
                contentHeight: description.implicitHeight
                Column {
                    objectName: "content"
                    width: parent.width
                    Text {
                        id: description
                        objectName: "houseWayText"
                        textFormat: Text.RichText
                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: Theme.cream
                        font.family: Theme.uiFamily
                        font.pixelSize: Theme.textS
                        lineHeight: 1.15
                    }
                }
            }
            ScrollIndicator { view: rulesScroll }
        }
        Row {
            spacing: Theme.gapXL
            ToggleSwitch { objectName: "autoStartToggle"; text: "Clear the table after each hand" }
            ToggleSwitch { objectName: "fortuneToggle"; text: "Offer the fortune bet" }
        }
    }
}
