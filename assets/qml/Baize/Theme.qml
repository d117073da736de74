// The one theme every screen is drawn from: colours, type, sizes and presentation timings.
// Canvas units throughout: the canvas is 1920 x 1080 and the engine scales it to the window.
pragma Singleton
import QtQuick

QtObject {
    // Root of the art, with a trailing slash. The engine sets it to its resource root; the
    // default finds the assets folder two levels above this file.
    property url assets: Qt.resolvedUrl("../../")

    // An art file by its path inside the assets folder, e.g. asset("Card/card_12.png").
    function asset(path) { return assets + path }

    // Canvas
    readonly property int canvasWidth: 1920
    readonly property int canvasHeight: 1080

    // Felt: centre, middle and edge of the radial cloth. A family may override them on Felt.
    readonly property color feltCentre: "#17805A"
    readonly property color feltMid: "#0E5C40"
    readonly property color feltEdge: "#06301F"

    readonly property color gold: "#E8C36A"       // the main action, printed lines, wins
    readonly property color goldLight: "#F3D98F"  // top of a gold button, bright rings
    readonly property color goldDeep: "#D8AE4E"   // bottom of a gold button
    readonly property color goldPrint: Qt.rgba(0.91, 0.765, 0.416, 0.85)     // print on the felt
    readonly property color goldPrintDim: Qt.rgba(0.91, 0.765, 0.416, 0.68)  // seat names
    readonly property color cream: "#F4EFE2"      // text
    readonly property color creamDim: "#B9B4A8"   // secondary text
    readonly property color dark: "#0B1210"       // bars, panels, pills
    readonly property color ink: "#141A18"        // text on gold and on cards
    readonly property color slate: "#3E4E4A"      // every button that is not the main one
    readonly property color slateDeep: "#293633"
    readonly property color cardWhite: "#FFFFFF"
    readonly property color cardBack: "#7A1626"
    readonly property color win: "#6FD08C"
    readonly property color lose: "#E2705F"
    readonly property color push: "#9FB3C8"

    // Translucent darks over the felt
    readonly property color barFill: Qt.rgba(0.043, 0.071, 0.063, 0.94)
    readonly property color panelFill: Qt.rgba(0.043, 0.071, 0.063, 0.5)
    readonly property color pillFill: Qt.rgba(0.043, 0.071, 0.063, 0.8)
    readonly property color wellFill: "#07100D"   // the jackpot's well inside the top bar
    readonly property color dialogFill: "#0E1A16"
    readonly property color maskFill: Qt.rgba(0.01, 0.03, 0.02, 0.7)
    readonly property color hairline: Qt.rgba(0.91, 0.765, 0.416, 0.36)     // panel edges
    readonly property color dockLine: Qt.rgba(0.91, 0.765, 0.416, 0.55)
    readonly property color printLine: Qt.rgba(0.91, 0.765, 0.416, 0.45)    // rings on the felt
    readonly property color slotLine: Qt.rgba(0.91, 0.765, 0.416, 0.3)      // empty card places
    readonly property color shade: Qt.rgba(0, 0, 0, 0.12)                  // inside rings and slots
    readonly property color shadow: Qt.rgba(0, 0, 0, 0.16)                 // one layer of a soft shadow

    // Type. Qt 6.4 cannot switch OpenType features on (font.features came later), so money
    // shows Inter's default figures unless a face with tabular figures built in is installed
    // under the family named here.
    readonly property string uiFamily: "Inter"
    readonly property string moneyFamily: "Inter"
    readonly property string titleFamily: "Roboto Slab"

    readonly property int textDense: 26   // floor for dense tables
    readonly property int textS: 30       // floor everywhere else
    readonly property int textRow: 32     // rows of pay tables and lists
    readonly property int textM: 34
    readonly property int textL: 40       // button captions, jackpot figure
    readonly property int textXL: 44      // game title
    readonly property int textMoney: 60   // the bankroll
    readonly property int textHero: 72    // a dialog's big figure
    readonly property real capsSpacing: 2.5   // letter spacing of caps in Inter
    readonly property real printSpacing: 3    // letter spacing of felt print in Roboto Slab

    // Sizes
    readonly property int tap: 110         // smallest tap target
    readonly property int topBarHeight: 112
    readonly property int dockHeight: 176
    readonly property int buttonHeight: 116
    readonly property int buttonMinWidth: 270
    readonly property int iconSize: 48
    readonly property int pillHeight: 56
    readonly property int chip: 124        // a tray chip: the square its art fills, the disc is 0.91 of it
    readonly property int betSpot: 142
    readonly property int cardWidth: 150
    readonly property int cardHeight: 210
    readonly property int edge: 48         // inset of bar content from the canvas sides
    readonly property int bleed: 1200      // how far bars and felt reach past the canvas

    // Radii
    readonly property int radiusS: 8
    readonly property int radiusM: 16
    readonly property int radiusL: 20
    readonly property int cardRadius: 9

    // Spacing
    readonly property int gapXS: 8
    readonly property int gapS: 16
    readonly property int gapM: 24
    readonly property int gapL: 32
    readonly property int gapXL: 48

    // Presentation timings in milliseconds. Only feedback lives here; the table's own pauses are
    // named in its C++ and follow the speed setting.
    readonly property int pressIn: 60
    readonly property int pressOut: 140
    readonly property int toggleSlide: 160
    readonly property int highlightFade: 220
    readonly property int selectLift: 160
    readonly property int dialogFade: 180
    readonly property real pressScale: 0.96
    readonly property real disabledOpacity: 0.42
}
