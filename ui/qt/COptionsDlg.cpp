#include "ui/qt/COptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/LookAheadSearch.h"
#include "settings/PlaySpeedScale.h"
#include "settings/ProgramPath.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/ProgramIcons.h"
#include "ui/qt/SoundPlayer.h"

namespace {

constexpr const char* kPlayTimes[] = {"never stop", "1 hour",   "2 hours", "4 hours",
                                      "8 hours",    "16 hours", "24 hours"};

// The look-ahead choices: off, then each depth the search offers.
constexpr const char* kLookAheadChoices[] = {"off", "1 pick", "2 picks", "3 picks"};
static_assert(std::size(kLookAheadChoices) == kDeepestLookAhead + 1);

int Checked(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

}  // namespace

COptionsDlg::COptionsDlg(const ProgramOptions& options, CConfig config, SoundPlayer& sound,
                         QWidget* parent)
    : QDialog(parent), options_(options), config_(std::move(config)), sound_(sound) {
    setWindowTitle("Program Options");
    setWindowFlags(kDialogWindowFlags);
    setFont(DialogFont());
    // Group titles sit on the frame's top line, as the layout's rectangles expect.
    setStyleSheet(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
        " margin-top: 0.5em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
    BuildControls();

    FieldsToControls();
    ShowLookAhead();
    ShowPlaySpeed(options_.PlaySpeed);
    OnAlwaysPlayAgain();
    OnPlaySoundStartup();
}

void COptionsDlg::BuildControls() {
    const DialogUnits du(font());
    setFixedSize(du.X(207), du.Y(185));

    // Group boxes first, so that the controls inside them are drawn over them.
    auto group = [&](const char* objectName, const QString& title, QRect rect) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(objectName);
        box->setGeometry(rect);
        return box;
    };
    group("gameGroup", "Game", du.Rect(7, 7, 86, 47));
    group("autoPlayGroup", "Auto Play", du.Rect(96, 7, 104, 47));
    group("soundGroup", "Sound", du.Rect(8, 57, 192, 38));
    playSpeedGroup_ = group("playSpeedGroup", "Play Speed", du.Rect(8, 99, 191, 30));
    group("powerUpGroup", "Power-up", du.Rect(9, 133, 191, 23));

    auto check = [&](const char* objectName, const char* text, QRect rect) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(objectName);
        PlaceFitting(*box, rect);
        return box;
    };
    auto label = [&](const char* text, QRect rect) {
        auto* item = new QLabel(text, this);
        PlaceFitting(*item, rect);
        return item;
    };
    auto button = [&](const char* objectName, const QString& text, QRect rect) {
        auto* item = new QPushButton(text, this);
        item->setObjectName(objectName);
        item->setGeometry(rect);
        return item;
    };

    alwaysOnTop_ = check("alwaysOnTop", "Always on top", du.Rect(12, 16, 60, 10));
    alwaysHint_ = check("alwaysHint", "Always hint", du.Rect(12, 27, 51, 10));
    minimizeToTray_ = check("minimizeToTray", "Minimize to tray", du.Rect(12, 38, 64, 10));

    alwaysPlayAgain_ = check("alwaysPlayAgain", "Always play again", du.Rect(102, 16, 72, 8));
    label("Play Time:", du.Rect(102, 27, 34, 8));
    playTime_ = new QComboBox(this);
    playTime_->setObjectName("playTime");
    for (const char* text : kPlayTimes) {
        playTime_->addItem(text);
    }
    const QRect playTimeRect = du.Rect(140, 25, 57, 12);
    playTime_->setGeometry(playTimeRect.x(), playTimeRect.y(), playTimeRect.width(),
                           std::max(playTimeRect.height(), playTime_->sizeHint().height()));

    playSoundStartup_ = check("playSoundStartup", "Play sound on startup", du.Rect(14, 65, 84, 10));
    soundFile_ = new QLineEdit(this);
    soundFile_->setObjectName("soundFile");
    soundFile_->setGeometry(du.Rect(14, 78, 143, 12));
    play_ = button("play", QString(), du.Rect(161, 78, 16, 13));
    play_->setIcon(ProgramIcon(kPlayIcon));
    play_->setIconSize({16, 16});
    play_->setToolTip("Play the sound");
    browse_ = button("browse", QString(), du.Rect(182, 78, 15, 13));
    browse_->setIcon(ProgramIcon(kFolderIcon));
    browse_->setIconSize({16, 16});
    browse_->setToolTip("Choose a sound file");

    label("fast", du.Rect(14, 110, 12, 8));
    playSpeed_ = new QSlider(Qt::Horizontal, this);
    playSpeed_->setObjectName("playSpeed");
    playSpeed_->setGeometry(du.Rect(33, 109, 140, 15));
    playSpeed_->setRange(kPlaySpeedSliderFirst, kPlaySpeedSliderLast);
    playSpeed_->setTickPosition(QSlider::TicksBothSides);
    playSpeed_->setTickInterval(1);
    playSpeed_->setSingleStep(1);
    playSpeed_->setPageStep(1);
    label("slow", du.Rect(176, 110, 15, 8));

    useReactor_ = check("useReactor", "Use active reactor only", du.Rect(14, 142, 89, 10));
    label("Look ahead:", du.Rect(110, 143, 40, 8));
    lookAhead_ = new QComboBox(this);
    lookAhead_->setObjectName("lookAhead");
    for (const char* text : kLookAheadChoices) {
        lookAhead_->addItem(text);
    }
    const QRect lookAheadRect = du.Rect(150, 140, 46, 12);
    lookAhead_->setGeometry(lookAheadRect.x(), lookAheadRect.y(), lookAheadRect.width(),
                            std::max(lookAheadRect.height(), lookAhead_->sizeHint().height()));

    QPushButton* ok = button("ok", "OK", du.Rect(15, 161, 58, 16));
    ok->setDefault(true);
    QPushButton* cancel = button("cancel", "Cancel", du.Rect(77, 161, 58, 16));
    QPushButton* defaults = button("default", "Default", du.Rect(139, 161, 58, 16));

    connect(alwaysPlayAgain_, &QCheckBox::clicked, this, &COptionsDlg::OnAlwaysPlayAgain);
    connect(playSoundStartup_, &QCheckBox::clicked, this, &COptionsDlg::OnPlaySoundStartup);
    connect(playSpeed_, &QSlider::valueChanged, this, &COptionsDlg::OnSliderMoved);
    connect(play_, &QPushButton::clicked, this, &COptionsDlg::OnPlay);
    connect(browse_, &QPushButton::clicked, this, &COptionsDlg::OnBrowse);
    connect(ok, &QPushButton::clicked, this, &COptionsDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &COptionsDlg::reject);
    connect(defaults, &QPushButton::clicked, this, &COptionsDlg::OnDefault);
}

void COptionsDlg::FieldsToControls() {
    alwaysOnTop_->setChecked(options_.AlwaysOnTop != 0);
    alwaysHint_->setChecked(options_.AlwaysHint != 0);
    minimizeToTray_->setChecked(options_.MinimizeToTray != 0);
    alwaysPlayAgain_->setChecked(options_.AlwaysPlayAgain != 0);
    // A value outside the list selects nothing, and OK then stores -1 as the list reports it.
    playTime_->setCurrentIndex(options_.PlayTime);
    playSoundStartup_->setChecked(options_.PlaySoundStartup2 != 0);
    soundFile_->setText(QString::fromStdString(options_.SoundFile));
    useReactor_->setChecked(options_.bUseReactor != 0);
}

void COptionsDlg::ControlsToFields() {
    options_.AlwaysOnTop = Checked(alwaysOnTop_);
    options_.AlwaysHint = Checked(alwaysHint_);
    options_.MinimizeToTray = Checked(minimizeToTray_);
    options_.AlwaysPlayAgain = Checked(alwaysPlayAgain_);
    options_.PlayTime = playTime_->currentIndex();
    options_.PlaySoundStartup2 = Checked(playSoundStartup_);
    options_.SoundFile = soundFile_->text().toStdString();
    options_.bUseReactor = Checked(useReactor_);
    // A depth above the deepest stays as it is until another choice is made.
    if (lookAhead_->currentIndex() != std::min(options_.nPredict, kDeepestLookAhead)) {
        options_.nPredict = lookAhead_->currentIndex();
    }
}

// Not part of FieldsToControls, because Default leaves the look-ahead as it is.
void COptionsDlg::ShowLookAhead() {
    const int shown = std::clamp(options_.nPredict, 0, kDeepestLookAhead);
    lookAhead_->setCurrentIndex(shown);
    if (options_.nPredict > kDeepestLookAhead) {
        lookAhead_->setToolTip(QString("The settings ask for %1 picks; the search looks %2 ahead.")
                                   .arg(options_.nPredict)
                                   .arg(kLookAheadChoices[kDeepestLookAhead]));
    }
}

void COptionsDlg::ShowPlaySpeed(int playSpeedMs) {
    const int position = PlaySpeedPosition(playSpeedMs, ReadPlaySpeedStepMs(config_));
    playSpeedGroup_->setTitle(QString::fromStdString(PlaySpeedCaption(position)));
    // The slider keeps the position inside its range; the caption shows it as computed.
    const QSignalBlocker quiet(playSpeed_);
    playSpeed_->setValue(position);
}

void COptionsDlg::OnAlwaysPlayAgain() {
    ControlsToFields();
    playTime_->setEnabled(options_.AlwaysPlayAgain != 0);
}

void COptionsDlg::OnPlaySoundStartup() {
    ControlsToFields();
    const bool enabled = options_.PlaySoundStartup2 != 0;
    soundFile_->setEnabled(enabled);
    play_->setEnabled(enabled);
    browse_->setEnabled(enabled);
}

void COptionsDlg::OnSliderMoved(int position) {
    playSpeedGroup_->setTitle(QString::fromStdString(PlaySpeedCaption(position)));
}

void COptionsDlg::OnPlay() {
    ControlsToFields();
    if (!options_.SoundFile.empty()) {
        sound_.Play(ResolvePath(GetDataDir(), options_.SoundFile));
    }
}

void COptionsDlg::OnBrowse() {
    const QFileInfo current(
        QString::fromStdString(ResolvePath(GetDataDir(), soundFile_->text().toStdString())));
    QFileDialog chooser(this, "Choose a sound file", current.absolutePath());
    chooser.setObjectName("soundFileChooser");
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters({"Wave sounds (*.wav)", "All files (*)"});
    chooser.setDefaultSuffix("wav");
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    options_.SoundFile = chooser.selectedFiles().front().toStdString();
    soundFile_->setText(QString::fromStdString(options_.SoundFile));
}

void COptionsDlg::OnDefault() {
    const int predict = options_.nPredict;
    options_ = ProgramOptions::Defaults();
    options_.nPredict = predict;
    ShowPlaySpeed(options_.PlaySpeed);
    FieldsToControls();
    // "Always play again" is set again, so the play-time list comes back with it, as it does
    // when the dialog opens.
    OnAlwaysPlayAgain();
    OnPlaySoundStartup();
}

void COptionsDlg::accept() {
    options_.PlaySpeed = PlaySpeedForPosition(playSpeed_->value(), ReadPlaySpeedStepMs(config_));
    ControlsToFields();
    QDialog::accept();
}
