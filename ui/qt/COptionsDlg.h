#pragma once

#include <QDialog>

#include "settings/CConfig.h"
#include "settings/ProgramOptions.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;
class SoundPlayer;

// The "Program Options" dialog. It edits a copy of the settings record; after the dialog is
// accepted the caller reads the copy back with Options(), saves and applies it. Rejecting it
// discards the copy. The settings file is only read, for the play-speed slider's step.
class COptionsDlg : public QDialog {
    Q_OBJECT

  public:
    COptionsDlg(const ProgramOptions& options, CConfig config, SoundPlayer& sound, QWidget* parent);

    // The edited settings: the fields as they stand, all fourteen of them after OK.
    const ProgramOptions& Options() const { return options_; }

    // OK: takes the play speed from the slider, then every control into the fields.
    void accept() override;

  private:
    void BuildControls();
    // Moves every field into its control, or every control into its field. The play speed is
    // not among them: the slider's position becomes the play speed only on OK.
    void FieldsToControls();
    void ControlsToFields();

    void OnAlwaysPlayAgain();
    void OnPlaySoundStartup();
    void OnSliderMoved(int position);
    void OnPlay();
    void OnBrowse();
    void OnDefault();
    // Puts the slider and its caption at `playSpeedMs`.
    void ShowPlaySpeed(int playSpeedMs);
    void ShowLookAhead();

    ProgramOptions options_;
    CConfig config_;
    SoundPlayer& sound_;

    QCheckBox* alwaysOnTop_ = nullptr;
    QCheckBox* alwaysHint_ = nullptr;
    QCheckBox* minimizeToTray_ = nullptr;
    QCheckBox* alwaysPlayAgain_ = nullptr;
    QComboBox* playTime_ = nullptr;
    QCheckBox* playSoundStartup_ = nullptr;
    QLineEdit* soundFile_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* browse_ = nullptr;
    QGroupBox* playSpeedGroup_ = nullptr;
    QSlider* playSpeed_ = nullptr;
    QCheckBox* useReactor_ = nullptr;
    QComboBox* lookAhead_ = nullptr;
};
