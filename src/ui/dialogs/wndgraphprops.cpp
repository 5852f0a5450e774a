#include "ui/dialogs/wndgraphprops.h"

#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpwnd.h"
#include "graphpaper/qvutils.h"
#include "platform/accessible.h"
#include "platform/strval.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

QPointer<wndGraphPaperProperties> wndGraphPaperProperties::s_instance;

namespace {

QStringList thicknessItems() {
    return {wndGraphPaperProperties::tr("Very Thin"), wndGraphPaperProperties::tr("Thin"),
            wndGraphPaperProperties::tr("Medium"), wndGraphPaperProperties::tr("Thick"),
            wndGraphPaperProperties::tr("Very Thick")};
}

// A window of its own for screen readers (a plain widget would be a filler), registered before
// one is made: a screen reader may ask while it is built.
const bool kAccessibleRole = [] {
    kw::accessibleRoleRegister(wndGraphPaperProperties::staticMetaObject, QAccessible::Dialog);
    return true;
}();

constexpr int kThicknessCount = 5;
constexpr int kDigitsCount = 5;

// A control's size: its designed size, or larger where the platform's style needs more room
// for its text (a pop-up's longest item, a button's caption and icon).
void sizeDesign(QWidget* w, int width, int height) {
    const QSize hint = w->sizeHint();
    w->resize(std::max(width, hint.width()), std::max(height, hint.height()));
}

template <class T> T* ctrlNew(QWidget* parent, const char* name) {
    T* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton* buttonNew(QWidget* parent, const char* name, const QString& caption) {
    auto* bb = ctrlNew<QToolButton>(parent, name);
    bb->setText(caption);
    bb->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bb->setFocusPolicy(Qt::StrongFocus);
    return bb;
}

QToolButton* colorButtonNew(QWidget* parent, const char* name, const QString& accessible) {
    QToolButton* bb = buttonNew(parent, name, wndGraphPaperProperties::tr("Color..."));
    bb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bb->setIconSize(QSize(24, 12));
    bb->setProperty("kwColorName", accessible);
    bb->setAccessibleName(accessible);
    return bb;
}

// A colour button's swatch, and its name with the colour for screen readers, named as a person
// would, then its code ("Axes color, blue, #4080FF").
void swatchSet(QToolButton* bb, QRgb clr) {
    QVUtils::bbIconUpdate(bb, clr);
    const QString hex = QColor::fromRgb(clr & 0xFFFFFF).name(QColor::HexRgb).toUpper();
    bb->setAccessibleName(bb->property("kwColorName").toString() + QLatin1String(", ") +
                          kw::colorSpokenName(clr) + QLatin1String(", ") + hex);
}

QLabel* labelNew(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* lbl = ctrlNew<QLabel>(parent, name);
    lbl->setText(caption);
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl->setBuddy(buddy);
    return lbl;
}

QCheckBox* checkBoxNew(QWidget* parent, const char* name, const QString& caption) {
    auto* cb = ctrlNew<QCheckBox>(parent, name);
    cb->setText(caption);
    return cb;
}

QComboBox* popupNew(QWidget* parent, const char* name, const QStringList& items) {
    auto* pm = ctrlNew<QComboBox>(parent, name);
    pm->addItems(items);
    return pm;
}

QFrame* separatorNew(QWidget* parent, const char* name) {
    auto* sep = ctrlNew<QFrame>(parent, name);
    sep->setFrameShape(QFrame::HLine);
    sep->setFrameShadow(QFrame::Sunken);
    return sep;
}

// Places a control at a position in window coordinates, whatever group box holds it.
void placeAt(QWidget* w, int x, int y) {
    const QWidget* parent = w->parentWidget();
    const QPoint offset = parent && !parent->isWindow() ? parent->pos() : QPoint();
    w->move(x - offset.x(), y - offset.y());
}

// Places a control on a row, centred vertically on the height of the row's tallest control.
void placeCentred(QWidget* w, int x, int rowTop, int rowHeight) {
    placeAt(w, x, static_cast<int>(rowTop + (rowHeight - w->height()) / 2.0));
}

// Distance from a group box's top to its first row: 20, or more when the platform's group
// title needs it.
int groupRowOffset(const QGroupBox* gb) {
    return std::max(20, gb->contentsMargins().top() + 2);
}

// Width of a check box: caption plus room for the box, and never less than the platform's
// style needs to show the whole caption beside its box.
int checkBoxWidth(const QCheckBox* cb) {
    return std::max(QVUtils::cbWidthCalc(nullptr, cb), cb->sizeHint().width());
}

} // namespace

// instance

wndGraphPaperProperties* wndGraphPaperProperties::showInstance(CQVPWnd* owner) {
    if (!s_instance) s_instance = new wndGraphPaperProperties(owner);
    wndGraphPaperProperties* w = s_instance;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

wndGraphPaperProperties* wndGraphPaperProperties::instanceGet() {
    return s_instance;
}

void wndGraphPaperProperties::closeIfOpen() {
    if (s_instance) s_instance->close();
}

void wndGraphPaperProperties::axesVisibleUpdate(bool visible) {
    wndGraphPaperProperties* w = s_instance;
    if (!w) return;
    {
        const QSignalBlocker block(w->cbShowAxes);
        w->cbShowAxes->setChecked(visible);
    }
    w->ctrlsAvailUpdate();
}

void wndGraphPaperProperties::gridVisibleUpdate(bool visible) {
    wndGraphPaperProperties* w = s_instance;
    if (!w) return;
    {
        const QSignalBlocker block(w->cbShowGrid);
        w->cbShowGrid->setChecked(visible);
    }
    w->ctrlsAvailUpdate();
}

void wndGraphPaperProperties::axesLabelsUpdate() {
    wndGraphPaperProperties* w = s_instance;
    const CQVP* qvp = CQVPWnd::qvpGet();
    if (!w || !qvp) return;
    {
        const QSignalBlocker blockHor(w->editAxesLabelHor);
        const QSignalBlocker blockVer(w->editAxesLabelVer);
        w->labelFieldsSet(qvp);
    }
    w->ctrlsAvailUpdate();
}

// opening and closing

wndGraphPaperProperties::wndGraphPaperProperties(CQVPWnd* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_owner(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("wndGraphPaperProperties"));
    setWindowTitle(tr("Graph Properties"));
    QFont f = QApplication::font();
    f.setPixelSize(12);
    setFont(f);

    ctrlsCreate();
    ctrlsUpdate();
    ctrlsConnect();

    bbAxesLabelsFont->hide();
    bbAxesValuesFont->hide();
    resize(kDesignWidth, kDesignHeight);
    prefsUseDefaults();
    prefsRead();
    wndMinSizeUpdate();
    if (m_owner) m_owner->m_bGraphPaperPropertiesVisible = true;
    ctrlsUpdate();
    ctrlsAvailUpdate();

    // A floating window closes from the keyboard as well.
    auto* scEsc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(scEsc, &QShortcut::activated, this, &QWidget::close);
    auto* scClose = new QShortcut(QKeySequence::Close, this);
    connect(scClose, &QShortcut::activated, this, &QWidget::close);
}

void wndGraphPaperProperties::ctrlsCreate() {
    bbUseDefaults = buttonNew(this, "bbUseDefaults", tr("Restore Defaults"));
    sizeDesign(bbUseDefaults, 120, 22);

    gbAxes = ctrlNew<QGroupBox>(this, "gbAxes");
    gbAxes->setTitle(tr("Axes"));
    gbAxes->setGeometry(20, 14, 387, 191);
    cbShowAxes = checkBoxNew(gbAxes, "cbShowAxes", tr("Show a&xes"));
    pmAxesThickness = popupNew(gbAxes, "pmAxesThickness", thicknessItems());
    lblAxesThickness = labelNew(gbAxes, "lblAxesThickness", tr("&Thickness:"), pmAxesThickness);
    bbAxesColor = colorButtonNew(gbAxes, "bbAxesColor", tr("Axes color"));
    sepAxes1 = separatorNew(gbAxes, "sepAxes1");
    cbAxesShowLabels = checkBoxNew(gbAxes, "cbAxesShowLabels", tr("Show la&bels"));
    editAxesLabelHor = ctrlNew<QLineEdit>(gbAxes, "editAxesLabelHor");
    lblAxesLabelHor = labelNew(gbAxes, "lblAxesLabelHor", tr("H&orizontal:"), editAxesLabelHor);
    editAxesLabelVer = ctrlNew<QLineEdit>(gbAxes, "editAxesLabelVer");
    lblAxesLabelVer = labelNew(gbAxes, "lblAxesLabelVer", tr("V&ertical:"), editAxesLabelVer);
    bbAxesLabelsFont = buttonNew(gbAxes, "bbAxesLabelsFont", tr("&Font..."));
    sepAxes2 = separatorNew(gbAxes, "sepAxes2");
    cbAxesShowValues = checkBoxNew(gbAxes, "cbAxesShowValues", tr("Show &values"));
    pmAxesValuesDigits = popupNew(gbAxes, "pmAxesValuesDigits",
                                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4"), QStringLiteral("5")});
    lblAxesValuesDigits = labelNew(gbAxes, "lblAxesValuesDigits", tr("D&igits:"), pmAxesValuesDigits);
    bbAxesValuesFont = buttonNew(gbAxes, "bbAxesValuesFont", tr("Fo&nt..."));

    gbGrid = ctrlNew<QGroupBox>(this, "gbGrid");
    gbGrid->setTitle(tr("Grid"));
    gbGrid->setGeometry(20, 217, 387, 82);
    cbShowGrid = checkBoxNew(gbGrid, "cbShowGrid", tr("Show gri&d"));
    pmGridThickness = popupNew(gbGrid, "pmGridThickness", thicknessItems());
    lblGridThickness = labelNew(gbGrid, "lblGridThickness", tr("T&hickness:"), pmGridThickness);
    editGridSpacing = ctrlNew<QLineEdit>(gbGrid, "editGridSpacing");
    lblGridSpacing = labelNew(gbGrid, "lblGridSpacing", tr("Spa&cing:"), editGridSpacing);
    bbGridColor = colorButtonNew(gbGrid, "bbGridColor", tr("Grid color"));

    gbBackground = ctrlNew<QGroupBox>(this, "gbBackground");
    gbBackground->setTitle(tr("Background"));
    gbBackground->setGeometry(20, 307, 387, 68);
    bbBackgroundColor = colorButtonNew(gbBackground, "bbBackgroundColor", tr("Background color"));

    // The tab order follows the rows, left to right and top to bottom.
    QWidget* const tabOrder[] = {cbShowAxes,         pmAxesThickness,  bbAxesColor,       cbAxesShowLabels,
                                 editAxesLabelHor,   editAxesLabelVer, bbAxesLabelsFont,  cbAxesShowValues,
                                 pmAxesValuesDigits, bbAxesValuesFont, cbShowGrid,        pmGridThickness,
                                 bbGridColor,        editGridSpacing,  bbBackgroundColor, bbUseDefaults};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The pop-ups speak as the main window's do: the new item as the arrow keys move them.
    for (QComboBox* pm : {pmAxesThickness, pmGridThickness, pmAxesValuesDigits})
        kw::accessibleComboBoxFollow(pm);
    ctrlsSizeDesign();
}

void wndGraphPaperProperties::ctrlsSizeDesign() {
    // Designed sizes. The label fields and the spacing field were designed as wide as the
    // thickness pop-ups and stay so when a pop-up must grow for its items.
    for (QCheckBox* cb : {cbShowAxes, cbAxesShowLabels, cbAxesShowValues, cbShowGrid})
        sizeDesign(cb, cb->sizeHint().width(), 20);
    for (QLabel* lbl : {lblAxesThickness, lblAxesLabelHor, lblAxesLabelVer, lblAxesValuesDigits,
                        lblGridThickness, lblGridSpacing})
        sizeDesign(lbl, lbl->sizeHint().width(), 20);
    sizeDesign(pmAxesThickness, 80, 20);
    sizeDesign(pmGridThickness, 80, 20);
    sizeDesign(pmAxesValuesDigits, 60, 20);
    for (QToolButton* bb : {bbAxesColor, bbGridColor, bbBackgroundColor, bbAxesLabelsFont, bbAxesValuesFont})
        sizeDesign(bb, 80, 22);
    const int editHeight = std::max(22, editAxesLabelHor->sizeHint().height());
    editAxesLabelHor->resize(pmAxesThickness->width(), editHeight);
    editAxesLabelVer->resize(pmAxesThickness->width(), editHeight);
    editGridSpacing->resize(pmGridThickness->width(), editHeight);
    sepAxes1->resize(351, 4);
    sepAxes2->resize(355, 4);
}

void wndGraphPaperProperties::ctrlsConnect() {
    connect(bbUseDefaults, &QToolButton::clicked, this, &wndGraphPaperProperties::bbUseDefaults_Action);
    connect(cbShowAxes, &QCheckBox::toggled, this, &wndGraphPaperProperties::cbShowAxes_Action);
    connect(cbShowGrid, &QCheckBox::toggled, this, &wndGraphPaperProperties::cbShowGrid_Action);
    connect(pmAxesThickness, &QComboBox::currentIndexChanged, this,
            &wndGraphPaperProperties::pmAxesThickness_Change);
    connect(pmGridThickness, &QComboBox::currentIndexChanged, this,
            &wndGraphPaperProperties::pmGridThickness_Change);
    connect(pmAxesValuesDigits, &QComboBox::currentIndexChanged, this,
            &wndGraphPaperProperties::pmAxesValuesDigits_Change);
    connect(cbAxesShowLabels, &QCheckBox::toggled, this, &wndGraphPaperProperties::cbAxesShowLabels_Action);
    connect(cbAxesShowValues, &QCheckBox::toggled, this, &wndGraphPaperProperties::cbAxesShowValues_Action);
    connect(editAxesLabelHor, &QLineEdit::textChanged, this,
            &wndGraphPaperProperties::editAxesLabelHor_TextChange);
    connect(editAxesLabelVer, &QLineEdit::textChanged, this,
            &wndGraphPaperProperties::editAxesLabelVer_TextChange);
    connect(editGridSpacing, &QLineEdit::textChanged, this,
            &wndGraphPaperProperties::editGridSpacing_TextChange);
    connect(bbAxesColor, &QToolButton::clicked, this, &wndGraphPaperProperties::bbAxesColor_Action);
    connect(bbGridColor, &QToolButton::clicked, this, &wndGraphPaperProperties::bbGridColor_Action);
    connect(bbBackgroundColor, &QToolButton::clicked, this,
            &wndGraphPaperProperties::bbBackgroundColor_Action);
    connect(bbAxesLabelsFont, &QToolButton::clicked, this, &wndGraphPaperProperties::bbAxesLabelsFont_Action);
    connect(bbAxesValuesFont, &QToolButton::clicked, this, &wndGraphPaperProperties::bbAxesValuesFont_Action);
}

void wndGraphPaperProperties::prefsUseDefaults() {
    if (!m_owner) return;
    if (m_owner->m_bGraphPaperPropertiesFirstTime) {
        const QRect main = m_owner->geometry();
        const int left = static_cast<int>(main.left() + (main.width() - width()) / 2.0);
        const int top = static_cast<int>(main.top() + (main.height() - height()) / 2.0);
        m_owner->m_ptPropGraphLT = CQVIntPoint(left, top);
    }
    const CQVIntPoint& lt = m_owner->m_ptPropGraphLT;
    setGeometry(lt.m_nX, lt.m_nY, width(), height());
}

void wndGraphPaperProperties::closeEvent(QCloseEvent* event) {
    if (s_instance == this) s_instance = nullptr;
    if (m_owner) m_owner->m_bGraphPaperPropertiesVisible = false;
    prefsWrite();
    event->accept();
    if (m_bChooserRunning) {
        // Closed under a running chooser (the owner was minimised): the chooser is a child of
        // this window and still runs its own loop, so this window must outlive it. Cancel the
        // chooser; colorChoose deletes the window once the chooser has returned.
        setAttribute(Qt::WA_DeleteOnClose, false);
        m_bDeletePending = true;
        for (QDialog* chooser : findChildren<QDialog*>())
            if (chooser->isVisible()) chooser->reject();
    }
}

void wndGraphPaperProperties::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::ActivationChange: {
        // Not isActiveWindow(): where the style shares activation, that also holds for a floating
        // window while its owner is active.
        const bool active = QApplication::activeWindow() == this;
        if (active == m_bWndActive) return;
        m_bWndActive = active;
        ctrlsAvailUpdate();
        break;
    }
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // The text widths changed: the layout follows them.
        if (gbAxes) {
            ctrlsSizeDesign();
            wndMinSizeUpdate();
        }
        break;
    case QEvent::PaletteChange:
        // The swatches' bevels are drawn in the palette's colours.
        swatchesUpdate();
        break;
    default:
        break;
    }
}

bool wndGraphPaperProperties::event(QEvent* event) {
    // Moved to a screen of another pixel density: the swatches are drawn again for it.
    if (event->type() == QEvent::ScreenChangeInternal) swatchesUpdate();
    return QWidget::event(event);
}

// controls from the settings

void wndGraphPaperProperties::ctrlsUpdate() {
    const CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    // The controls only mirror what the graph paper already holds: their handlers would store
    // the same values again and redraw once per control, and a spacing read back from its text
    // could differ from the stored one in the last digit. The caller redraws.
    const QSignalBlocker blocks[] = {QSignalBlocker(cbShowAxes),         QSignalBlocker(pmAxesThickness),
                                     QSignalBlocker(cbAxesShowLabels),   QSignalBlocker(editAxesLabelHor),
                                     QSignalBlocker(editAxesLabelVer),   QSignalBlocker(cbAxesShowValues),
                                     QSignalBlocker(pmAxesValuesDigits), QSignalBlocker(cbShowGrid),
                                     QSignalBlocker(pmGridThickness),    QSignalBlocker(editGridSpacing)};
    cbShowAxes->setChecked(qvp->axesVisibleGet());
    ctrlAxesThicknessUpdate();
    swatchSet(bbAxesColor, qvp->axesColorGet());
    cbAxesShowLabels->setChecked(qvp->axesShowLabelsGet());
    labelFieldsSet(qvp);
    cbAxesShowValues->setChecked(qvp->axesShowValuesGet());
    const qint32 digits = qvp->axesValuesDigitsGet();
    if (digits >= 1 && digits <= kDigitsCount) pmAxesValuesDigits->setCurrentIndex(digits - 1);
    cbShowGrid->setChecked(qvp->gridVisibleGet());
    ctrlGridThicknessUpdate();
    editGridSpacing->setText(kw::Str(qvp->gridSpacingGet()));
    swatchSet(bbGridColor, qvp->gridColorGet());
    swatchSet(bbBackgroundColor, qvp->backgroundColorGet());
}

void wndGraphPaperProperties::labelFieldsSet(const CQVP* qvp) {
    editAxesLabelHor->setText(qvp->axesLabelHorizontalGet());
    editAxesLabelVer->setText(qvp->axesLabelVerticalGet());
    // A label longer than its field shows from its start.
    editAxesLabelHor->setCursorPosition(0);
    editAxesLabelVer->setCursorPosition(0);
}

void wndGraphPaperProperties::ctrlAxesThicknessUpdate() {
    const CQVP* qvp = CQVPWnd::qvpGet();
    const qint32 t = qvp ? qvp->axesThicknessGet() : 0;
    if (t >= 1 && t <= kThicknessCount) pmAxesThickness->setCurrentIndex(t - 1);
}

void wndGraphPaperProperties::ctrlGridThicknessUpdate() {
    const CQVP* qvp = CQVPWnd::qvpGet();
    const qint32 t = qvp ? qvp->gridThicknessGet() : 0;
    if (t >= 1 && t <= kThicknessCount) pmGridThickness->setCurrentIndex(t - 1);
}

void wndGraphPaperProperties::swatchesUpdate() {
    const CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    swatchSet(bbAxesColor, qvp->axesColorGet());
    swatchSet(bbGridColor, qvp->gridColorGet());
    swatchSet(bbBackgroundColor, qvp->backgroundColorGet());
}

void wndGraphPaperProperties::ctrlsAvailUpdate() {
    const CQVP* qvp = CQVPWnd::qvpGet();
    QWidget* const groups[] = {gbAxes, gbGrid, gbBackground, bbUseDefaults};
    if (!m_bWndActive || !qvp) {
        // Greying the controls takes the focus from them; it comes back with the activation.
        QWidget* focus = focusWidget();
        if (focus && isAncestorOf(focus)) m_focusBeforeDisable = focus;
        for (QWidget* w : groups)
            w->setEnabled(false);
        swatchesUpdate();
        return;
    }
    for (QWidget* w : groups)
        w->setEnabled(true);
    const bool axes = qvp->axesVisibleGet();
    const bool labels = axes && qvp->axesShowLabelsGet();
    const bool values = axes && qvp->axesShowValuesGet();
    const bool grid = qvp->gridVisibleGet();
    for (QWidget* w : {static_cast<QWidget*>(lblAxesThickness), static_cast<QWidget*>(pmAxesThickness),
                       static_cast<QWidget*>(bbAxesColor), static_cast<QWidget*>(cbAxesShowLabels),
                       static_cast<QWidget*>(cbAxesShowValues)})
        w->setEnabled(axes);
    for (QWidget* w : {static_cast<QWidget*>(lblAxesLabelHor), static_cast<QWidget*>(editAxesLabelHor),
                       static_cast<QWidget*>(lblAxesLabelVer), static_cast<QWidget*>(editAxesLabelVer),
                       static_cast<QWidget*>(bbAxesLabelsFont)})
        w->setEnabled(labels);
    for (QWidget* w : {static_cast<QWidget*>(lblAxesValuesDigits), static_cast<QWidget*>(pmAxesValuesDigits),
                       static_cast<QWidget*>(bbAxesValuesFont)})
        w->setEnabled(values);
    for (QWidget* w : {static_cast<QWidget*>(lblGridThickness), static_cast<QWidget*>(pmGridThickness),
                       static_cast<QWidget*>(lblGridSpacing), static_cast<QWidget*>(editGridSpacing),
                       static_cast<QWidget*>(bbGridColor)})
        w->setEnabled(grid);
    // A swatch is drawn raised on an enabled button and flat on a disabled one.
    swatchesUpdate();
    QWidget* focus = focusWidget();
    if ((!focus || !focus->isEnabled()) && m_focusBeforeDisable && m_focusBeforeDisable->isEnabled() &&
        m_focusBeforeDisable->isVisibleTo(this))
        m_focusBeforeDisable->setFocus(Qt::OtherFocusReason);
    m_focusBeforeDisable = nullptr;
}

// layout

void wndGraphPaperProperties::wndMinSizeUpdate() {
    int boxW = 0;
    for (QCheckBox* cb : {cbShowAxes, cbAxesShowLabels, cbAxesShowValues, cbShowGrid}) {
        cb->resize(checkBoxWidth(cb), cb->height());
        boxW = std::max(boxW, cb->width());
    }
    int labelW = 0;
    for (QLabel* lbl : {lblAxesThickness, lblAxesLabelHor, lblAxesLabelVer, lblAxesValuesDigits}) {
        lbl->resize(QVUtils::lblWidthCalc(nullptr, lbl), lbl->height());
        labelW = std::max(labelW, lbl->width());
    }

    // Axes group: four rows split by two separators.
    const int groupLeft = 10;
    const int axesTop = 10;
    gbAxes->move(groupLeft, axesTop);
    const int colBox = groupLeft + 10;
    const int colLabel = groupLeft + boxW + 20;
    const int colField = colLabel + labelW;

    int row = axesTop + groupRowOffset(gbAxes);
    placeCentred(cbShowAxes, colBox, row, bbAxesColor->height());
    placeCentred(lblAxesThickness, colLabel, row, bbAxesColor->height());
    placeAt(pmAxesThickness, colField, row);
    const int colorLeft = colField + pmAxesThickness->width() + 10;
    placeAt(bbAxesColor, colorLeft, row);
    const int sep1Top = row + bbAxesColor->height() + 10;
    placeAt(sepAxes1, colBox, sep1Top);

    row = sep1Top + sepAxes1->height() + 10;
    placeCentred(cbAxesShowLabels, colBox, row, bbAxesLabelsFont->height());
    placeCentred(lblAxesLabelHor, colLabel, row, bbAxesLabelsFont->height());
    placeAt(editAxesLabelHor, colField, row);
    const int fontLeft = colField + editAxesLabelHor->width() + 10;
    placeAt(bbAxesLabelsFont, fontLeft, row);

    row = row + editAxesLabelHor->height() + 5;
    placeCentred(lblAxesLabelVer, colLabel, row, bbAxesLabelsFont->height());
    placeAt(editAxesLabelVer, colField, row);
    const int sep2Top = row + editAxesLabelVer->height() + 10;
    placeAt(sepAxes2, colBox, sep2Top);

    row = sep2Top + sepAxes2->height() + 10;
    placeCentred(cbAxesShowValues, colBox, row, bbAxesValuesFont->height());
    placeCentred(lblAxesValuesDigits, colLabel, row, bbAxesValuesFont->height());
    placeAt(pmAxesValuesDigits, colField, row);
    placeAt(bbAxesValuesFont, fontLeft, row);

    // Grid group: its own label widths, so its pop-up need not line up with the axes' one. The
    // groups are as wide as the wider of the two colour rows (a longer grid label, as in German,
    // pushes its colour button further right).
    lblGridThickness->resize(QVUtils::lblWidthCalc(nullptr, lblGridThickness), lblGridThickness->height());
    lblGridSpacing->resize(QVUtils::lblWidthCalc(nullptr, lblGridSpacing), lblGridSpacing->height());
    const int gridField = colLabel + std::max(lblGridThickness->width(), lblGridSpacing->width());
    const int gridColorLeft = gridField + pmGridThickness->width() + 10;
    const int groupW =
        std::max(colorLeft + bbAxesColor->width(), gridColorLeft + bbGridColor->width()) - groupLeft + 10;
    gbAxes->resize(groupW, row + bbAxesValuesFont->height() - axesTop + 10);
    sepAxes1->resize(groupW - 20, sepAxes1->height());
    sepAxes2->resize(groupW - 20, sepAxes2->height());

    const int gridTop = axesTop + gbAxes->height() + 10;
    gbGrid->move(groupLeft, gridTop);
    row = gridTop + groupRowOffset(gbGrid);
    cbShowGrid->resize(checkBoxWidth(cbShowGrid), cbShowGrid->height());
    placeCentred(cbShowGrid, colBox, row, bbGridColor->height());
    placeCentred(lblGridThickness, colLabel, row, bbGridColor->height());
    placeAt(pmGridThickness, gridField, row);
    placeAt(bbGridColor, gridColorLeft, row);

    row = row + pmGridThickness->height() + 5;
    placeCentred(lblGridSpacing, colLabel, row, editGridSpacing->height());
    placeAt(editGridSpacing, gridField, row);
    gbGrid->resize(groupW, row + editGridSpacing->height() - gridTop + 10);

    // Background group: the one button, right-aligned.
    const int backTop = gridTop + gbGrid->height() + 10;
    gbBackground->move(groupLeft, backTop);
    row = backTop + groupRowOffset(gbBackground);
    placeAt(bbBackgroundColor, groupLeft + groupW - bbBackgroundColor->width() - 10, row);
    gbBackground->resize(groupW, row + bbBackgroundColor->height() - backTop + 10);

    // The font buttons are never shown: the label fields take their room as well, so that a
    // plotted variable's name fits in them.
    if (bbAxesLabelsFont->isHidden()) {
        const int labelFieldW = colorLeft + bbAxesColor->width() - colField;
        editAxesLabelHor->resize(labelFieldW, editAxesLabelHor->height());
        editAxesLabelVer->resize(labelFieldW, editAxesLabelVer->height());
    }

    const int defaultsTop = backTop + gbBackground->height() + 10;
    placeAt(bbUseDefaults, groupLeft, defaultsTop);
    setFixedSize(groupW + 20, defaultsTop + bbUseDefaults->height() + 10);
}

// handlers

void wndGraphPaperProperties::redraw() {
    if (m_owner) m_owner->draw(true);
}

void wndGraphPaperProperties::bbUseDefaults_Action() {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    qvp->prefsUseDefaults();
    ctrlsUpdate();
    ctrlsAvailUpdate();
    if (m_owner) m_owner->ctrlsUpdate();
    redraw();
}

void wndGraphPaperProperties::cbShowAxes_Action() {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp || cbShowAxes->isChecked() == qvp->axesVisibleGet()) return;
    if (m_owner) {
        m_owner->axesToggle();
    } else {
        qvp->axesVisibleSet(cbShowAxes->isChecked());
    }
    // The owner's toggle normally brings the enabling in line already; an owner that does not
    // pass the toggle on must not leave it stale.
    if (s_instance == this) ctrlsAvailUpdate();
}

void wndGraphPaperProperties::cbShowGrid_Action() {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp || cbShowGrid->isChecked() == qvp->gridVisibleGet()) return;
    if (m_owner) {
        m_owner->gridToggle();
    } else {
        qvp->gridVisibleSet(cbShowGrid->isChecked());
    }
    if (s_instance == this) ctrlsAvailUpdate();
}

void wndGraphPaperProperties::pmAxesThickness_Change(int index) {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp || index < 0 || index >= kThicknessCount) return;
    qvp->axesThicknessSet(index + 1);
    redraw();
}

void wndGraphPaperProperties::pmGridThickness_Change(int index) {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp || index < 0 || index >= kThicknessCount) return;
    qvp->gridThicknessSet(index + 1);
    redraw();
}

void wndGraphPaperProperties::pmAxesValuesDigits_Change(int index) {
    CQVP* qvp = CQVPWnd::qvpGet();
    // A cleared pop-up (index -1) must not ask for zero significant digits.
    if (!qvp || index < 0 || index >= kDigitsCount) return;
    qvp->axesValuesDigitsSet(index + 1);
    redraw();
}

void wndGraphPaperProperties::cbAxesShowLabels_Action() {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    qvp->axesShowLabelsSet(cbAxesShowLabels->isChecked());
    ctrlsAvailUpdate();
    redraw();
}

void wndGraphPaperProperties::cbAxesShowValues_Action() {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    qvp->axesShowValuesSet(cbAxesShowValues->isChecked());
    ctrlsAvailUpdate();
    redraw();
}

void wndGraphPaperProperties::editAxesLabelHor_TextChange() {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    qvp->axesLabelHorizontalSet(editAxesLabelHor->text());
    redraw();
}

void wndGraphPaperProperties::editAxesLabelVer_TextChange() {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    qvp->axesLabelVerticalSet(editAxesLabelVer->text());
    redraw();
}

void wndGraphPaperProperties::editGridSpacing_TextChange() {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    // No range is enforced: the drawing keeps grid lines at least two thicknesses apart and
    // draws none for a spacing it cannot use, so any number the text starts with is safe.
    qvp->gridSpacingSet(kw::Val(editGridSpacing->text()));
    redraw();
}

void wndGraphPaperProperties::bbAxesColor_Action() {
    colorChoose(ColorTarget::Axes);
}
void wndGraphPaperProperties::bbGridColor_Action() {
    colorChoose(ColorTarget::Grid);
}
void wndGraphPaperProperties::bbBackgroundColor_Action() {
    colorChoose(ColorTarget::Background);
}
void wndGraphPaperProperties::bbAxesLabelsFont_Action() {
    fontChoose(true);
}
void wndGraphPaperProperties::bbAxesValuesFont_Action() {
    fontChoose(false);
}

void wndGraphPaperProperties::colorChoose(ColorTarget which) {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    QToolButton* const button = which == ColorTarget::Axes   ? bbAxesColor
                                : which == ColorTarget::Grid ? bbGridColor
                                                             : bbBackgroundColor;
    QPointer<CQVPWnd> owner = m_owner;
    if (owner) owner->timersPause();
    QVUtils::windowsEnableAll(false);
    QRgb clr = which == ColorTarget::Axes   ? qvp->axesColorGet()
               : which == ColorTarget::Grid ? qvp->gridColorGet()
                                            : qvp->backgroundColorGet();
    m_bChooserRunning = true;
    const bool chosen = QVUtils::colorDlg(this, clr);
    m_bChooserRunning = false;
    if (m_bDeletePending) {
        // The window was closed while the chooser ran: nothing is applied.
        QVUtils::windowsEnableAll(true);
        if (owner) owner->timersResume();
        deleteLater();
        return;
    }
    if (chosen) {
        if (which == ColorTarget::Axes)
            qvp->axesColorSet(clr);
        else if (which == ColorTarget::Grid)
            qvp->gridColorSet(clr);
        else
            qvp->backgroundColorSet(clr);
        swatchSet(button, clr);
        redraw();
    }
    QVUtils::windowsEnableAll(true);
    if (owner) owner->timersResume();
}

void wndGraphPaperProperties::fontChoose(bool labels) {
    CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return;
    QPointer<CQVPWnd> owner = m_owner;
    if (owner) owner->timersPause();
    QVUtils::windowsEnableAll(false);
    CQVFont font = labels ? qvp->axesLabelsFontGet() : qvp->axesValuesFontGet();
    if (QVUtils::fontDlg(this, font)) {
        if (labels)
            qvp->axesLabelsFontSet(font);
        else
            qvp->axesValuesFontSet(font);
        redraw();
    }
    QVUtils::windowsEnableAll(true);
    if (owner) owner->timersResume();
}
