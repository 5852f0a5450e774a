#include "ui/main/wndgraph.h"

#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "model/cequation.h"
#include "model/ctopic.h"
#include "model/cvariable.h"
#include "model/resources.h"
#include "platform/accessible.h"
#include "platform/looks.h"
#include "ui/dialogs/wndabout.h"
#include "ui/main/ccanvas.h"
#include "ui/main/cfieldnotes.h"
#include "ui/main/cresultunits.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <optional>

QPointer<wndGraph> wndGraph::s_instance;

namespace {

// Help tags: the tool tip, and the same text for screen readers (as the description; a control
// that has no text of its own is also named by it).
void helpTagSet(QWidget* w, const QString& tag) {
    w->setToolTip(tag);
    w->setAccessibleDescription(tag);
    if (!qobject_cast<QLabel*>(w) && w->accessibleName().isEmpty()) w->setAccessibleName(tag);
}

// The bevel buttons' caption size; everything else uses the system font at its default size.
QFont bevelFontGet() {
    QFont f;
    f.setPixelSize(12);
    return f;
}

} // namespace

wndGraph::wndGraph() {
    setObjectName(QStringLiteral("wndGraph"));
    opening();
}

wndGraph::~wndGraph() {
    // The focus leaves the plot while the window goes: its handlers must not run on half a window.
    for (QObject* sender : std::initializer_list<QObject*>{canvasPlot, sbHor, sbVer})
        if (sender) sender->disconnect(this);
    if (m_bGraphPaperPropertiesVisible) dlgGraphPropertiesClose();
    // The concepts refer to controls that the window deletes with itself: drop them first.
    m_topic.clear();
}

wndGraph* wndGraph::instanceGet(bool create) {
    if (!s_instance && create) {
        s_instance = new wndGraph;
        s_instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    return s_instance;
}

template <class W> W* wndGraph::ctrlNew(W* w, const QString& name, bool visible) {
    w->setObjectName(name);
    w->setVisible(visible);
    return w;
}

// The opening sequence: controls and catalogue, sizes and layout, pop-ups, graph paper, every
// concept's init, the first concept shown, the focus on the topic pop-up.
void wndGraph::opening() {
    // Screen readers learn the window when it appears, not each of the thousand names and
    // descriptions its building sets.
    std::optional<kw::CAccessibleQuiet> quiet(std::in_place);
    kw::accessibleInterfacesFirst();
    CQVPApp* app = CQVPApp::instance();
    if (app) setWindowTitle(app->mainWindowTitleGet());
    ctrlsCreate();
    unitPartsCreate();
    wndMinSizesCalc();
    graphCtrlsVisibleUpdate(false);
    m_bGraphVisible = false;
    m_bGraphFirstTime = true;
    wndMaxSizeSet(32000, 32000);
    wndMinSizeUpdate();
    wndSizeSet(m_nWidthMin, m_nHeightMin);
    m_nHeightWithGraphLast = m_nHeightWithGraphMin;
    wndLayoutFixedControls();
    wndEventResized();
    graphCtrlsVisibleUpdate(m_bGraphVisible);
    pmTopicInit();
    pmEquationUpdate();
    CQVPWnd::prefsUseDefaults();
    if (app)
        app->m_qvp =
            std::make_unique<CQVP>(canvasPlot->width(), m_bGraphVisible ? canvasPlot->height() : 192);
    m_ptUniStart.reset();
    kw::fieldLookSet(editNotes, kw::FieldLook::ReadOnly);
    kw::fieldLookSet(editEquation, kw::FieldLook::ReadOnly);
    kw::runColorsFollowPalette(editEquation);
    conceptsInit();
    if (CQVP* qvp = qvpGet()) qvp->prefsRead();
    CQVPWnd::prefsRead();
    reset();
    conceptUpdate();
    pmList(1)->setFocus();
    quiet.reset();
    if (m_bGraphPaperPropertiesVisible) {
        show();
        dlgGraphPropertiesShow();
        m_bGraphPaperPropertiesFirstTime = false;
    }
    m_bOpened = true;
    show();
}

// What the rows say of units: a note beside each field typed with one, and the result's unit choice.
void wndGraph::unitPartsCreate() {
    m_fieldNotes = new CFieldNotes(contentGet());
    for (const auto& topic : m_topic)
        for (const auto& equ : topic->m_equation)
            m_fieldNotes->conceptAdopt(*equ);
    m_resultUnits = new CResultUnits(this, [this](CEquation& equ) {
        equationCalc(equ);
        if (m_timerResultSpoken) m_timerResultSpoken->start();
    });
}

// Every concept's init, in catalogue order. The rows' handlers always work on the concept shown,
// so the changes another concept's init makes to its own rows would only recompute the shown
// concept to the same result again; they are not passed on (that saves most of the opening time).
void wndGraph::conceptsInit() {
    const CEquation* shown = equationCurrentGet();
    for (const auto& topic : m_topic)
        for (const auto& equ : topic->m_equation) {
            std::vector<std::unique_ptr<QSignalBlocker>> quiet;
            if (equ.get() != shown)
                for (const auto& v : equ->m_variable)
                    for (QWidget* w : v->ctrlsGet())
                        quiet.push_back(std::make_unique<QSignalBlocker>(w));
            equ->init();
        }
}

// Controls in their fixed order, the catalogue in the middle of them. Sizes are the design
// sizes; wndLayoutFixedControls places them.
void wndGraph::ctrlsCreate() {
    QWidget* content = contentGet();
    for (int i = 1; i <= 2; ++i) {
        m_lblPMList[i] = ctrlNew(new QLabel(content), QStringLiteral("lblPMList_%1").arg(i));
        m_lblPMList[i]->resize(75, 20);
        m_pmList[i] = ctrlNew(new QComboBox(content), QStringLiteral("pmList_%1").arg(i));
        m_pmList[i]->resize(192, 20);
    }
    canvasEquation = ctrlNew(new CCanvas(content), QStringLiteral("canvasEquation"));
    canvasEquation->resize(256, 64);
    canvasEquation->setFocusPolicy(Qt::NoFocus);
    canvasEquation->frameSunkenSet(true);
    helpTagSet(canvasEquation, tr("Symbolic Equation"));

    m_topic = catalogueCreate(*this);

    editNotes = ctrlNew(new QTextEdit(content), QStringLiteral("editNotes"));
    editNotes->setReadOnly(true);
    editNotes->setAcceptRichText(false);
    editNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editNotes->setTabChangesFocus(true);
    helpTagSet(editNotes, tr("Concept Notes"));

    editEquation = ctrlNew(new QTextEdit(content), QStringLiteral("editEquation"));
    editEquation->setReadOnly(true);
    // A long equation runs past the field's end: the caret keys move along it.
    editEquation->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    editEquation->setLineWrapMode(QTextEdit::NoWrap);
    editEquation->setWordWrapMode(QTextOption::NoWrap);
    editEquation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editEquation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editEquation->setTabChangesFocus(true);
    editEquation->document()->setDocumentMargin(2);
    // Rebuilt on every keystroke and never edited: nothing to undo.
    editEquation->setUndoRedoEnabled(false);
    QFont bold = editEquation->font();
    bold.setBold(true);
    editEquation->setFont(bold);
    editEquation->resize(editEquation->width(), 22);
    helpTagSet(editEquation, tr("Numeric Equation"));

    bbShowGraph = ctrlNew(new QToolButton(content), QStringLiteral("bbShowGraph"));
    bbShowGraph->setText(tr("&Show Graph"));
    bbShowGraph->setCheckable(true);
    bbShowGraph->setFont(bevelFontGet());
    bbShowGraph->resize(92, 22);
    // On toggled, not clicked: the keyboard, a screen reader's Toggle action and setChecked
    // arrive there as well, and the handler's comparison makes each of them count once.
    connect(bbShowGraph, &QToolButton::toggled, this, &wndGraph::bbShowGraph_Action);

    for (int i = 1; i <= kBBGraphCount; ++i) {
        m_bbGraph[i] = ctrlNew(new QToolButton(content), QStringLiteral("bbGraph_%1").arg(i), false);
        m_bbGraph[i]->setFont(bevelFontGet());
        m_bbGraph[i]->resize(24, 22);
        m_bbGraph[i]->setFocusPolicy(Qt::TabFocus);
        bbGraph_Open(i);
        // The toggles (7 and 8) act on toggled, as bbShowGraph does; the others on a click.
        if (m_bbGraph[i]->isCheckable())
            connect(m_bbGraph[i], &QToolButton::toggled, this, [this, i] { bbGraph_Action(i); });
        else
            connect(m_bbGraph[i], &QToolButton::clicked, this, [this, i] { bbGraph_Action(i); });
    }

    m_lblPMList[3] = ctrlNew(new QLabel(content), QStringLiteral("lblPMList_3"));
    m_lblPMList[3]->resize(75, 20);
    m_pmList[3] = ctrlNew(new QComboBox(content), QStringLiteral("pmList_3"));
    m_pmList[3]->resize(192, 20);
    for (int i = 1; i <= kPMCount; ++i) {
        m_lblPMList[i]->setBuddy(m_pmList[i]);
        connect(m_pmList[i], &QComboBox::currentIndexChanged, this, [this, i] { pmList_Change(i); });
    }

    for (QScrollBar** sb : {&sbHor, &sbVer}) {
        const bool hor = sb == &sbHor;
        *sb = ctrlNew(new QScrollBar(hor ? Qt::Horizontal : Qt::Vertical, content),
                      hor ? QStringLiteral("sbHor") : QStringLiteral("sbVer"));
        // The design template's steps; the bars' Open handlers set the ones the plot uses.
        (*sb)->setRange(0, 100);
        (*sb)->setSingleStep(1);
        (*sb)->setPageStep(20);
        (*sb)->setTracking(false);
        (*sb)->setFocusPolicy(Qt::NoFocus);
    }
    sbHor->resize(100, 16);
    sbVer->resize(16, 100);
    sbHor_Open();
    sbVer_Open();

    canvasPlot = ctrlNew(new CCanvas(content), QStringLiteral("canvasPlot"));
    canvasPlot_Open();
    accessibleNamesSet();
    accessibleEventsConnect();
    connect(canvasEquation, &CCanvas::mouseDown, this, &wndGraph::canvasEquation_MouseDown);
    connect(canvasEquation, &CCanvas::mouseDrag, this, &wndGraph::canvasEquation_MouseDrag);
    connect(canvasEquation, &CCanvas::mouseUp, this, [this] { m_bEquationPress = false; });
}

// Variable-row factories: every control belongs to the group box of the concept being built
// (the last one made), so its radio buttons form one group.

QGroupBox* wndGraph::ctrlGBEquationNew() {
    m_gbLast = ctrlNew(new QGroupBox(contentGet()), QStringLiteral("gbEquation"));
    m_gbLast->resize(412, 159);
    return m_gbLast;
}

QRadioButton* wndGraph::ctrlRBVariableNew() {
    auto* rb = ctrlNew(new QRadioButton(m_gbLast ? m_gbLast : contentGet()), QStringLiteral("rbVariable"));
    rb->resize(16, 20);
    m_rbVariable.push_back(rb);
    connect(rb, &QRadioButton::toggled, this, [this](bool on) {
        // Switching one button on also switches the previous one off; only the one switched on
        // is the user's choice.
        if (on) rbVariableTemplate_Action();
    });
    return rb;
}

QLabel* wndGraph::ctrlLblNameNew() {
    auto* lbl = ctrlNew(new QLabel(m_gbLast ? m_gbLast : contentGet()), QStringLiteral("lblName"));
    lbl->resize(100, 20);
    const int index = int(m_lblName.size());
    m_lblName.push_back(lbl);
    // The buddy makes the label's "&" an accelerator; the window decides what it does.
    if (index < int(m_rbVariable.size())) lbl->setBuddy(m_rbVariable[index]);
    lbl->setProperty("kwIndex", index);
    lbl->installEventFilter(this);
    helpTagSet(lbl, tr("Variable Name and Symbol"));
    return lbl;
}

QLineEdit* wndGraph::ctrlEditVariableNew() {
    auto* edit = ctrlNew(new QLineEdit(m_gbLast ? m_gbLast : contentGet()), QStringLiteral("editVariable"));
    edit->resize(80, 22);
    m_editVariable.push_back(edit);
    helpTagSet(edit, tr("Variable Value"));
    connect(edit, &QLineEdit::textChanged, this, &wndGraph::editVariableTemplate_TextChange);
    return edit;
}

QLabel* wndGraph::ctrlLblVariableNew() {
    auto* lbl = ctrlNew(new QLabel(m_gbLast ? m_gbLast : contentGet()), QStringLiteral("lblVariable"));
    lbl->resize(40, 20);
    m_lblVariable.push_back(lbl);
    helpTagSet(lbl, tr("Variable Unit"));
    return lbl;
}

bool wndGraph::eventFilter(QObject* watched, QEvent* event) {
    auto* lbl = qobject_cast<QLabel*>(watched);
    const QVariant index = lbl ? lbl->property("kwIndex") : QVariant();
    if (!index.isValid()) return CQVPWnd::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lblNameTemplate_MouseDown(index.toInt());
        return false; // the click goes on to the label
    }
    if (event->type() == QEvent::Shortcut) {
        lblNameTemplate_AcceleratorKey(index.toInt());
        return true;
    }
    return CQVPWnd::eventFilter(watched, event);
}

void wndGraph::lblNameTemplate_MouseDown(int index) {
    lblNameTemplate_AcceleratorKey(index);
}

void wndGraph::lblNameTemplate_AcceleratorKey(int index) {
    if (index <= 0 || index >= int(m_rbVariable.size())) return;
    QRadioButton* rb = m_rbVariable[index];
    if (rb->isHidden()) return;
    rb->setChecked(true);
    rb->setFocus(Qt::ShortcutFocusReason);
}

qint32 wndGraph::canvasPlotWidthGet() const {
    return canvasPlot ? canvasPlot->width() : 0;
}
qint32 wndGraph::canvasPlotHeightGet() const {
    return canvasPlot ? canvasPlot->height() : 0;
}

void wndGraph::wndAboutClose() {
    wndAbout::closeIfOpen();
}

kw::Sound* wndGraph::soundCopyGet() {
    return res::viewcopy();
}
