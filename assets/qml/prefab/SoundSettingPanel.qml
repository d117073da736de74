// The app's general settings: all sound, sound effects and the card backs.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Settings"
    message: ""
    confirmText: "Done"
    cancelText: ""
    panelWidth: 900

    Column {
        width: parent.width
        ToggleSwitch { objectName: "overallSoundToggle"; width: parent.width; text: "Sound" }
        ToggleSwitch { objectName: "soundToggle"; width: parent.width; text: "Sound effects" }
        ListRow { objectName: "cardBack"; width: parent.width; text: "Card backs"; detail: "Choose" }
    }
}
