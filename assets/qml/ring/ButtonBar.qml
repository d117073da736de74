// The user's actions at a ring table, right-aligned under the thumb. Only the turn's legal
// actions show; hidden ones close up. One of them is gold.
import QtQuick
import Baize
import kit

Item {
    width: 1320
    height: Theme.buttonHeight

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapM

        ActionButton { objectName: "fold"; text: "Fold" }
        ActionButton { objectName: "check"; text: "Check" }
        ActionButton { objectName: "call"; text: "Call" }
        // All in before Bet and Raise: when either opens the amount, its confirmation takes its
        // place at the end, so a quick second tap confirms and never goes all in.
        ActionButton { objectName: "allIn"; text: "All in" }
        ActionButton { objectName: "bet"; text: "Bet" }
        ActionButton { objectName: "raise"; text: "Raise" }
        ActionButton { objectName: "confirm"; text: "Raise"; gold: true }
        ActionButton { objectName: "restart"; text: "Restart" }
    }
}
