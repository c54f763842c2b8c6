// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/colony_window.h"

#include "rules/build.h"
#include "rules/buildings.h"
#include "rules/choose_colony.h"
#include "rules/dismantle.h"
#include "rules/resources.h"
#include "ui/pictures.h"
#include "ui/spoken_result.h"
#include "windows/colony_controls.h"
#include "windows/detail_sheets.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>

#include <vector>

namespace {

// Builds the colony window from tables of control rows and keeps its captions in step with the
// current colony. The constructor makes the controls once and wires the buttons to the building
// rules; afterwards the public notification methods rewrite captions from the game state and the
// update report. Controls are found by name through the tables in colony_controls.h, by kind of
// building or by resource. shownOnline_ and shownNegative_ remember what was last shown, so that
// trouble is told when it arises and not again at each update. colonyUpdated must therefore
// compare a report with them before it overwrites them.
constexpr double headingPoints = 18;
constexpr unsigned stockLook = look::White | look::AutoSize;

// Shape99 in headControls repeats the 9600 by 6912 given here, so the two sizes have to change
// together.
constexpr WindowDesign colonyDesign{"Form3", "Colonies - Themis 1", 40, 40, 9600, 6912, true};

constexpr ControlRow headControls[] = {
    {Control::Shape, "Shape99", "", 0, 0, 9600, 6912},
    {Control::Label, "Label16", "Colony - Themis 1", 2688, 180, 3192, 432, nullptr, headingPoints,
     look::AutoSize},
};

// Where each kind's frame sits, and the count its label shows until the first build,
// dismantle or update: the first colony's starting buildings.
struct BuildingFrame {
    BuildingKind kind;
    int left;
    int top;
    std::int16_t initialCount;
};
// The frames stand in two columns and three rows with gaps of 75: 180 + 3435 = 3615 leaves 75
// before the column at 3690, and 810 + 1635 = 2445 leaves 75 above the row at 2520. The rows here
// are in a different order from buildingControls, so a frame's control names are looked up by its
// kind, not by its position in this table.
constexpr BuildingFrame buildingFrames[] = {
    {BuildingKind::Factory, 180, 810, 0},    {BuildingKind::House, 3690, 810, 1},
    {BuildingKind::Mine, 180, 2520, 1},      {BuildingKind::PowerPlant, 3690, 2520, 1},
    {BuildingKind::RecCenter, 180, 4230, 0}, {BuildingKind::Lab, 3690, 4230, 0},
};

// Every building frame has the same inside.
constexpr int frameWidth = 3435;
constexpr int frameHeight = 1635;
constexpr int pictureLeft = 90;
constexpr int pictureTop = 280;
constexpr int pictureSize = 1200;
// The count label and the buttons share this column to the right of the picture, which ends at 90
// + 1200 = 1290. At 1830 wide they end at 3225, inside the frame's 3435.
constexpr int frameColumn = 1395;
constexpr int countTop = 270;
constexpr int countHeight = 195;
constexpr int buttonWidth = 1830;
constexpr int buttonHeight = 315;
constexpr int buildNewTop = 540;
constexpr int dismantleTop = 840;
constexpr int detailsTop = 1145;

// A row that names a frame gives its position inside that frame, so Label7 at 180, 360 is measured
// from the corner of Frame7. The figures in the captions are what the player sees until
// stocksChanged or colonyUpdated first writes them, because the constructor sets only the building
// counts. The label names must match those in resourceLabels and shuttleLabels, through which the
// captions are later found.
constexpr ControlRow tailControls[] = {
    {Control::Button, "Command9", "Other Colonies", 7200, 924, 2256, 492},
    {Control::Frame, "Frame7", "Resources", 7200, 1536, 2268, 4344},
    {Control::Label, "Label7", "250 Ore", 180, 360, 720, 225, "Frame7", normalPoints, stockLook},
    {Control::Label, "Label8", "250 Power", 180, 810, 945, 225, "Frame7", normalPoints, stockLook},
    {Control::Label, "Label9", "250 Life Support", 180, 1260, 1455, 225, "Frame7", normalPoints, stockLook},
    {Control::Label, "Label10", "250 Humans", 180, 1710, 1095, 255, "Frame7", normalPoints, stockLook},
    {Control::Label, "Label11", "10 Shuttles", 180, 2250, 1005, 225, "Frame7", normalPoints, stockLook},
    {Control::Frame, "Frame8", "Status", 180, 5940, 9285, 825},
    {Control::Label, "Label12", "10 Surplus Ore", 180, 360, 1305, 225, "Frame8", normalPoints, stockLook},
    {Control::Label, "Label15", "10 Surplus Power", 1980, 360, 1530, 225, "Frame8", normalPoints, stockLook},
    {Control::Label, "Label14", "10 Surplus Life", 3870, 360, 1320, 225, "Frame8", normalPoints, stockLook},
    {Control::Label, "Label13", "0 Surplus Humans", 5580, 360, 1575, 225, "Frame8", normalPoints, stockLook},
    {Control::Label, "Label17", "0 Surplus Shuttles", 7560, 360, 1590, 225, "Frame8", normalPoints,
     stockLook},
};

// What a screen reader says: each frame's buttons and picture name their kind, and each label
// of a figure says what it shows. The heading is read as it stands.
constexpr AccessibleName colonyNames[] = {
    {"Image1", "Factory picture"},
    {"Label1", "Factory count"},
    {"Command7", "Build a new factory"},
    {"Command8", "Dismantle a factory"},
    {"Command1", "Factory details"},
    {"Image2", "House picture"},
    {"Label4", "House count"},
    {"Command12", "Build a new house"},
    {"Command13", "Dismantle a house"},
    {"Command24", "House details"},
    {"Image3", "Mine picture"},
    {"Label2", "Mine count"},
    {"Command11", "Build a new mine"},
    {"Command10", "Dismantle a mine"},
    {"Command21", "Mine details"},
    {"Image4", "Power plant picture"},
    {"Label5", "Power plant count"},
    {"Command15", "Build a new power plant"},
    {"Command14", "Dismantle a power plant"},
    {"Command23", "Power plant details"},
    {"Image5", "Recreation center picture"},
    {"Label3", "Recreation center count"},
    {"Command16", "Build a new recreation center"},
    {"Command17", "Dismantle a recreation center"},
    {"Command22", "Recreation center details"},
    {"Image6", "Lab picture"},
    {"Label6", "Lab count"},
    {"Command6", "Build a new lab"},
    {"Command18", "Dismantle a lab"},
    {"Command20", "Lab details"},
    {"Label7", "Ore stock"},
    {"Label8", "Power stock"},
    {"Label9", "Life support stock"},
    {"Label10", "Humans"},
    {"Label11", "Shuttles"},
    {"Label12", "Ore surplus"},
    {"Label15", "Power surplus"},
    {"Label14", "Life support surplus"},
    {"Label13", "Humans surplus"},
    {"Label17", "Shuttles surplus"},
};

// Expands each entry of buildingFrames into six rows, a frame and the five controls inside it,
// between the fixed head and tail rows: 2 + 6 * 6 + 13 = 51 rows. The count labels get an empty
// caption here, and the constructor fills them in.
std::vector<ControlRow> colonyControls() {
    std::vector<ControlRow> rows(std::begin(headControls), std::end(headControls));
    for (const BuildingFrame& at : buildingFrames) {
        const BuildingControls& kind = buildingControlsOf(at.kind);
        const ControlRow frame[] = {
            {Control::Frame, kind.frame, kind.frameCaption, at.left, at.top, frameWidth, frameHeight},
            {Control::Image, kind.picture, "", pictureLeft, pictureTop, pictureSize, pictureSize, kind.frame},
            {Control::Label, kind.countLabel, "", frameColumn, countTop, buttonWidth, countHeight, kind.frame,
             normalPoints, look::AutoSize},
            {Control::Button, kind.buildNewButton, "Build New", frameColumn, buildNewTop, buttonWidth,
             buttonHeight, kind.frame},
            {Control::Button, kind.dismantleButton, "Dismantle", frameColumn, dismantleTop, buttonWidth,
             buttonHeight, kind.frame},
            {Control::Button, kind.detailsButton, "Details", frameColumn, detailsTop, buttonWidth,
             buttonHeight, kind.frame},
        };
        rows.insert(rows.end(), std::begin(frame), std::end(frame));
    }
    rows.insert(rows.end(), std::begin(tailControls), std::end(tailControls));
    return rows;
}

} // namespace

ColonyWindow::ColonyWindow(Game& game, WindowHost& host)
    : GameWindow(colonyDesign, host), game_(game),
      troubleNews_(new SpacedNews(this, troubleSpacingMilliseconds)) {
    // The count labels start with the online text, so the flags must start true as well. Left at
    // false, the first update would report each kind the colony has and that is online as having
    // just come back.
    shownOnline_.fill(true);
    controls_ = buildControls(this, colonyControls(), colonyNames);
    headingLabel_ = control<QLabel>("Label16");
    otherColoniesButton_ = control<QPushButton>("Command9");
    resourcesFrame_ = control<QGroupBox>("Frame7");
    statusFrame_ = control<QGroupBox>("Frame8");

    for (const BuildingFrame& at : buildingFrames) {
        const BuildingControls& kind = buildingControlsOf(at.kind);
        setCaption(countLabel(at.kind), buildingCountText(at.initialCount, at.kind, true));
        control<PictureBox>(kind.picture)->setPicture(buildingPicture(at.kind));
        // A reader hears the new count and the stocks that paid for it or got it back.
        connect(buildNewButton(at.kind), &QPushButton::clicked, this, [this, k = at.kind] {
            // The SpokenResult has to exist before the rule runs and last until the lambda ends,
            // so that the caption changes the rule causes fall within it. colonyUpdated also asks
            // whether one is noting before it tells trouble separately.
            const SpokenResult result(this);
            buildNew(game_, k);
        });
        connect(dismantleButton(at.kind), &QPushButton::clicked, this, [this, k = at.kind] {
            const SpokenResult result(this);
            dismantle(game_, k);
        });
        connect(detailsButton(at.kind), &QPushButton::clicked, this, [this, k = at.kind] { showDetails(k); });
    }
    // The this-> is needed: a plain host inside the constructor would name its parameter, not the
    // member function.
    connect(otherColoniesButton_, &QPushButton::clicked, this,
            [this] { this->host().showWindow(GameWindowId::Chooser); });

    // The right button brings up the watch window on release, over the bare window or over
    // the factories' picture; other controls keep it to themselves.
    setWatchClick(WatchClick::OnRelease);
    factoryPicture_ = picture(BuildingKind::Factory);
    factoryPicture_->installEventFilter(this);

    stretchFrame();
}

// This and the other lookups by kind turn the kind into a control name and search controls_ for
// it, so they work only once the constructor has run buildControls.
QGroupBox* ColonyWindow::buildingFrame(BuildingKind kind) const {
    return control<QGroupBox>(buildingControlsOf(kind).frame);
}

// The constructor looks up the same control as a PictureBox to set its image; here it is handed
// out as a plain label.
QLabel* ColonyWindow::picture(BuildingKind kind) const {
    return control<QLabel>(buildingControlsOf(kind).picture);
}

QLabel* ColonyWindow::countLabel(BuildingKind kind) const {
    return control<QLabel>(buildingControlsOf(kind).countLabel);
}

QPushButton* ColonyWindow::buildNewButton(BuildingKind kind) const {
    return control<QPushButton>(buildingControlsOf(kind).buildNewButton);
}

QPushButton* ColonyWindow::dismantleButton(BuildingKind kind) const {
    return control<QPushButton>(buildingControlsOf(kind).dismantleButton);
}

QPushButton* ColonyWindow::detailsButton(BuildingKind kind) const {
    return control<QPushButton>(buildingControlsOf(kind).detailsButton);
}

QLabel* ColonyWindow::stockLabel(Resource resource) const {
    return control<QLabel>(resourceLabels[resourceIndex(resource)].labels.label);
}

QLabel* ColonyWindow::surplusLabel(Resource resource) const {
    return control<QLabel>(resourceLabels[resourceIndex(resource)].labels.surplusLabel);
}

// Shuttles have their own pair of labels outside resourceLabels, which is why colonyUpdated writes
// them apart from its loops over resourceTable.
QLabel* ColonyWindow::shuttlesLabel() const {
    return control<QLabel>(shuttleLabels.label);
}

QLabel* ColonyWindow::shuttlesSurplusLabel() const {
    return control<QLabel>(shuttleLabels.surplusLabel);
}

DetailSheet* ColonyWindow::detailSheet(BuildingKind kind) const {
    // The QPointer turns null once the sheet is destroyed. A sheet that is hidden but not yet
    // destroyed counts as closed too, so callers get null for both.
    DetailSheet* sheet = detailSheets_[kindIndex(kind)];
    return sheet != nullptr && !sheet->isHidden() ? sheet : nullptr;
}

const Colony* ColonyWindow::shownColony() const {
    return colonyByKey(game_.state, game_.state.currentColony);
}

// Compares the report with what the window still shows, so it must run before colonyUpdated stores
// the new flags. It uses the shown colony without a null check, and relies on its caller having
// made one.
QString ColonyWindow::troubleIn(const ColonyUpdateReport& report) const {
    const Colony* colony = shownColony();
    QStringList trouble;
    for (const BuildingKindRow& kind : buildingKinds) {
        const bool online = report.online[kindIndex(kind.kind)];
        // A kind the colony has none of makes nothing either way.
        if (online != shownOnline_[kindIndex(kind.kind)] && colony->*kind.count > 0)
            trouble << qtText(buildingCountText(colony->*kind.count, kind.kind, online));
    }
    // Only the step below zero is news: if the last update showed -5, a surplus of -15 now adds
    // nothing, while one that was 0 or more and is now -15 does. Unlike a kind that comes back
    // online, a surplus that recovers is not mentioned.
    for (std::size_t s = 0; s < colonyStockCount; ++s)
        if (report.*colonyStocks[s]->surplus < 0 && !shownNegative_[s])
            trouble << qtText(surplusText(*colonyStocks[s], report));
    return trouble.join(QStringLiteral(". "));
}

void ColonyWindow::colonyUpdated(const ColonyUpdateReport& report) {
    const Colony* colony = shownColony();
    if (colony == nullptr) return;
    // Trouble is told at any speed; within a player's action, or a clock at Medium or slower,
    // the figures that changed are said anyway, the trouble among them.
    const QString trouble = troubleIn(report);
    if (!trouble.isEmpty() && !SpokenResult::isNoting(this)) troubleNews_->tell(trouble);
    // The flags may change only from here on, after troubleIn has used the old ones. They are
    // stored even for kinds the colony has none of, so they follow the report and not the count.
    for (const BuildingKindRow& kind : buildingKinds) {
        shownOnline_[kindIndex(kind.kind)] = report.online[kindIndex(kind.kind)];
        setCaption(countLabel(kind.kind),
                   buildingCountText(colony->*kind.count, kind.kind, report.online[kindIndex(kind.kind)]));
    }
    for (std::size_t s = 0; s < colonyStockCount; ++s)
        shownNegative_[s] = report.*colonyStocks[s]->surplus < 0;
    for (const ResourceRow& row : resourceTable)
        setCaption(surplusLabel(row.resource), surplusText(row.stock, report));
    setCaption(shuttlesSurplusLabel(), surplusText(shuttleStock, report));
    for (const ResourceRow& row : resourceTable)
        setCaption(stockLabel(row.resource), stockText(row.stock, *colony));
    setCaption(shuttlesLabel(), stockText(shuttleStock, *colony));
}

// Setting the flag along with the caption keeps the two in agreement. If a lab is built while labs
// are offline, its label reads online until the next update, which then finds a difference and
// names the labs as trouble again.
void ColonyWindow::buildingCountChanged(BuildingKind kind) {
    // Build New and Dismantle always write the Online text; the next update corrects it.
    shownOnline_[kindIndex(kind)] = true;
    if (const Colony* colony = shownColony())
        setCaption(countLabel(kind), buildingCountText(buildingCount(*colony, kind), kind, true));
}

// Rewrites the resource stocks alone. The surplus labels describe the last update, and their
// figures come from its report, which is not at hand here.
void ColonyWindow::stocksChanged() {
    const Colony* colony = shownColony();
    if (colony == nullptr) return;
    for (const ResourceRow& row : resourceTable)
        setCaption(stockLabel(row.resource), stockText(row.stock, *colony));
}

// The new heading is compared with the label before setCaption replaces it; the other way round
// they would always match and the old colony's trouble would stay waiting. Choosing the colony
// already shown keeps its waiting trouble.
void ColonyWindow::colonyChosen(std::string_view shownName) {
    // The colony chosen is said even if it was shown already: the player hears the choice.
    SpokenResult::alwaysSayIfNoting(headingLabel_);
    const QString heading = qtText(colonyHeadingText(shownName));
    // Trouble still waiting was the colony's shown before; it would be heard as this one's.
    if (heading != headingLabel_->text()) troubleNews_->forget();
    setCaption(headingLabel_, heading);
}

void ColonyWindow::showDetails(BuildingKind kind) {
    // Taken by reference, so that the assignment below fills the kind's slot. A sheet that is
    // still open skips the building and is only presented again, which keeps it to one visible
    // sheet per kind.
    QPointer<DetailSheet>& sheet = detailSheets_[kindIndex(kind)];
    // A sheet closed by its OK is on its way out; the next click builds it anew.
    if (sheet.isNull() || sheet->isHidden()) {
        sheet = new DetailSheet(kind, host());
        host().adopt(sheet);
    }
    host().present(sheet);
}

bool ColonyWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == factoryPicture_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        host().showWindow(GameWindowId::Watch);
        // Returning true stops the release here, so the picture does not handle it as well.
        return true;
    }
    return GameWindow::eventFilter(watched, event);
}
