// The trainer's menu: the help pages, the chart, the calculator, the statistics, the maker's
// games and the store pages; then start a drill, or go back to the one running.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Blackjack Trainer"
    message: ""
    confirmText: "Start practice"
    cancelText: "Resume"
    panelWidth: 1640

    component MenuButton: ActionButton { width: 380; fontSize: Theme.textM }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 4
        spacing: Theme.gapS
        MenuButton { objectName: "howToPlay"; text: "How to play" }
        MenuButton { objectName: "ruleVariants"; text: "Rule variants" }
        MenuButton { objectName: "basicStrategy"; text: "Basic strategy" }
        MenuButton { objectName: "simpleStrategy"; text: "Simple strategy" }
        MenuButton { objectName: "houseEdge"; text: "House edge" }
        MenuButton { objectName: "cardCounting"; text: "Card counting" }
        MenuButton { objectName: "appendix"; text: "Appendix" }
        MenuButton { objectName: "strategyCharts"; text: "Strategy charts" }
        MenuButton { objectName: "houseEdgeCalculator"; text: "Edge calculator" }
        MenuButton { objectName: "cardCountingPractice"; text: "Count practice" }
        MenuButton { objectName: "statistic"; text: "Statistics" }
        MenuButton { objectName: "aboutUs"; text: "About us" }
        MenuButton { objectName: "checkoutBlackjack"; text: "Blackjack" }
        MenuButton { objectName: "checkoutSpanish21"; text: "Spanish 21" }
    }
}
