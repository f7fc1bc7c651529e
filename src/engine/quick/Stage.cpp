#include "engine/quick/Stage.h"

#include <sys/wait.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QThreadPool>
#include <clocale>

#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Desktop.h"
#include "engine/quick/Convert.h"
#include "engine/quick/CoverItem.h"
#include "engine/quick/EmitterItem.h"
#include "engine/quick/FigureItem.h"
#include "engine/quick/InputArea.h"
#include "engine/quick/Pointer.h"
#include "engine/scene/Lifting.h"
#include "engine/scene/Scene.h"

// Written by Qt's type registrar from the headers of this folder.
void qml_register_types_Inkyears();

namespace engine {
namespace {

constexpr qreal wheelUnitsPerDegree = 6;

Immortal<std::unique_ptr<Stage>> current;
Immortal<std::string> lastRemark;

// Hands the mouse to Pointer in place of Qt's own delivery, Escape and the close button to the game. Qt still searches
// the items for one that wants each event of the platform, which comes accepted; one sent unaccepted, as the probe
// sends its touches, ends here.
class StageWindow : public QQuickWindow {
protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) Pointer::Instance().Press(OnStage(event), Seconds(event));
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override {
        Pointer::Instance().Move(OnStage(event));
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) Pointer::Instance().Release(OnStage(event), Seconds(event));
        event->accept();
    }
    void wheelEvent(QWheelEvent* event) override {
        Pointer::Instance().Wheel(OnStage(event), event->angleDelta().y() / 8.0 * wheelUnitsPerDegree);
    }
    void keyPressEvent(QKeyEvent* event) override {
        InputArea* field = InputArea::Focused();
        if (!field || event->key() == Qt::Key_Escape) {
            if (!event->isAutoRepeat()) Pointer::Instance().keysDown.insert(event->key());
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            InputArea::EndEditing();
        } else {
            QCoreApplication::sendEvent(field->editor, event);
        }
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!InputArea::Focused() && !event->isAutoRepeat()) Pointer::Instance().keysUp.insert(event->key());
    }
    // The window stays until the game has answered: a game in play asks first.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        Desktop::RequestEnd(Desktop::EndRequest::closeButton);
    }

private:
    static QPointF OnStage(const QSinglePointEvent* event) {
        return Stage::Instance().Root()->mapFromScene(event->position());
    }
    // When the platform saw it happen, which may be long before a slow frame lets the game handle it.
    static double Seconds(const QInputEvent* event) { return static_cast<double>(event->timestamp()) / 1000; }
};

// A warning from a template or a picture is a fault of ours; Qt's remarks about the machine are not.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool aboutAssets = message.contains(".qml") || message.contains(".svg") ||
                             QLatin1String(context.category).startsWith(QLatin1String("qt.svg"));
    // Qt gives up, as when no display can be reached while the window opens. Its own words would have the player
    // reinstall the game, and the remark before them says why: the process ends as when Qt ends it from outside, with
    // that remark to tell and the data folder let go.
    if (type == QtFatalMsg) {
        const std::string fatal = message.section('\n', 0, 0).toStdString();
        Log::Info("{}", fatal);
        if (lastRemark->empty()) *lastRemark = fatal;
        std::exit(EXIT_FAILURE);
    }
    if (!aboutAssets && (type == QtWarningMsg || type == QtCriticalMsg)) *lastRemark = message.toStdString();
    Log::Write(aboutAssets ? Log::Level::Defect : Log::Level::Info, message.toStdString());
}

// The class behind a QML type of Qt's own, whose header Qt keeps to itself: found on one made for the purpose.
const QMetaObject* QuickType(QQmlEngine& engine, const char* source, const char* className) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\n") + source, QUrl());
    const std::unique_ptr<QObject> made(component.create());
    for (const QMetaObject* type = made ? made->metaObject() : nullptr; type; type = type->superClass()) {
        if (qstrcmp(type->className(), className) == 0) return type;
    }
    Log::Error("Qt has no {}", className);
    return nullptr;
}

// A rasteriser that emulates OpenGL on the processor costs several cores for what Qt's own software renderer draws
// with a fraction of one, so the window uses OpenGL only where a graphics card does the work.
bool HasHardwareOpenGL() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return false;
    constexpr GLenum rendererName = 0x1F01;
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(rendererName));
    const QString name = QString::fromLatin1(renderer ? renderer : "").toLower();
    context.doneCurrent();
    Log::Info("OpenGL renderer: {}", name.toStdString());
    return !name.isEmpty() && !name.contains("llvmpipe") && !name.contains("softpipe") && !name.contains("swrast");
}

// Asked of a child process: an emulating driver, once loaded, stays in memory for good, tens of megabytes of it.
bool HasHardwareOpenGLApart(int& argumentCount, char** arguments) {
    const pid_t child = fork();
    if (child == 0) {
        // The probe holds no share of the data folder's lock: were the game killed meanwhile, the next launch would
        // find the folder held by a game that is gone.
        FolderLock::Release();
        // The game itself tells of a missing display, once.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
        });
        const QGuiApplication probe(argumentCount, arguments);
        std::_Exit(HasHardwareOpenGL() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

std::unique_ptr<QGuiApplication> StartQt(bool headless) {
    static char name[] = "inkyears";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    if (qEnvironmentVariableIsEmpty("LANG")) qputenv("LANG", "C.UTF-8");
    qputenv("QSG_RENDER_LOOP", "basic");  // Pictures are painted and cached on the one thread.
    qInstallMessageHandler(LogQtMessage);
    const bool chosen =
        !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    const bool software = !headless && !chosen && !HasHardwareOpenGLApart(argumentCount, arguments);
    auto application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    std::setlocale(LC_NUMERIC, "C");
    if (software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Qt's painter hands every tall fill to the shared pool in slices of 64 lines and waits for them. For the small
    // pieces a frame repaints, waking a dozen threads costs more than the drawing: one helper keeps the hand-over
    // cheap, and the game has no other use for the pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qml_register_types_Inkyears();
    return application;
}

}  // namespace

Stage& Stage::Instance() {
    if (!*current) *current = std::make_unique<Stage>(true);
    return **current;
}

void Stage::Open(const std::string& title) {
    *current = std::make_unique<Stage>(false);
    QQuickWindow& window = Instance().Window();
    const QSize design = window.size();
    const QSize room = window.screen()->availableSize() * 0.92;
    window.resize(design.scaled(room.boundedTo(design * 1.25), Qt::KeepAspectRatio));
    window.setMinimumSize(design / 3);
    window.setTitle(ToQt(title));
    window.setIcon(QIcon(ToQt(Files::AssetDir() + "/icon.svg")));
    window.show();
}

bool Stage::IsStarted() {
    return *current != nullptr;
}

void Stage::Close() {
    current->reset();
}

std::string Stage::LastRemark() {
    return *lastRemark;
}

Stage::Stage(bool isHeadless)
    : headless(isHeadless),
      application(StartQt(isHeadless)),
      qml(std::make_unique<QQmlEngine>()),
      window(std::make_unique<StageWindow>()),
      root(std::make_unique<QQuickItem>(window->contentItem())) {
    qml->addImportPath(ToQt(Files::AssetDir()));
    root->setSize({screenSize.x, screenSize.y});
    root->setTransformOrigin(QQuickItem::TopLeft);
    root->setClip(true);
    window->setColor(ToQt(Color::Rgb(0x3D2315)));
    window->resize(root->size().toSize());
    QObject::connect(window.get(), &QWindow::widthChanged, root.get(), [this] { FitToWindow(); });
    QObject::connect(window.get(), &QWindow::heightChanged, root.get(), [this] { FitToWindow(); });
    QObject::connect(window.get(), &QQuickWindow::sceneGraphInvalidated, RasterItem::DropCache);
}

Stage::~Stage() {
    RasterItem::DropCache();
}

void Stage::FitToWindow() {
    const qreal scale = std::min(window->width() / root->width(), window->height() / root->height());
    root->setScale(scale);
    root->setPosition({std::round((window->width() - root->width() * scale) / 2),
                       std::round((window->height() - root->height() * scale) / 2)});
    RasterItem::RefreshBelow(root.get());
}

std::unique_ptr<QQuickItem> Stage::Build(const std::string& path, QQuickItem* parent) {
    std::unique_ptr<QQmlComponent>& component = templates[path];
    if (!component && Scene::HasTemplate(path)) {
        const QUrl file = QUrl::fromLocalFile(ToQt(Files::AssetDir() + "/" + path + ".qml"));
        component = std::make_unique<QQmlComponent>(qml.get(), file);
    }
    if (!component) {
        Log::Defect("missing template: {}", path);
        return nullptr;
    }
    std::unique_ptr<QObject> object(component->isReady() ? component->beginCreate(qml->rootContext()) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) item->setParentItem(parent);
    if (object) component->completeCreate();
    if (!item) {
        Log::Defect("broken template {}: {}", path, component->errorString().toStdString());
        return nullptr;
    }
    Enlist(item);
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(object.release()));
}

void Stage::Enlist(QQuickItem* item) {
    // The items gone are forgotten first, so that one new at the address of one gone is not taken for it.
    if (std::erase_if(enlisted, [](const Enlisted& each) { return each.item.isNull(); }) > 0) {
        enlistedItems.clear();
        for (const Enlisted& each : enlisted) enlistedItems.insert(each.item.data());
    }
    EnlistBelow(item);
}

void Stage::EnlistBelow(QQuickItem* item) {
    static const QMetaObject* const positioner = QuickType(*qml, "Row {}", "QQuickBasePositioner");
    static const QMetaObject* const repeater = QuickType(*qml, "Repeater {}", "QQuickRepeater");
    const bool isRepeater = item->metaObject()->inherits(repeater);
    if ((isRepeater || item->metaObject()->inherits(positioner)) && enlistedItems.insert(item).second) {
        enlisted.push_back({.item = item, .repeater = isRepeater});
        // A repeater makes its items beside it when its model comes, often after the template was built.
        if (QQuickItem* parent = isRepeater ? item->parentItem() : nullptr) {
            QObject::connect(parent, &QQuickItem::childrenChanged, item, [this, parent] { Enlist(parent); });
        }
    }
    for (QQuickItem* child : item->childItems()) EnlistBelow(child);
}

// Inner layouts first, since an outer one places them by their sizes.
void Stage::SettlePositioners() {
    std::vector<std::pair<int, QQuickItem*>> shown;
    for (const auto& [item, repeater] : enlisted) {
        if (repeater || !item || !item->isVisible()) continue;
        int depth = 0;
        const QQuickItem* above = item;
        for (; above && above != root.get(); above = above->parentItem()) ++depth;
        if (above) shown.emplace_back(depth, item.data());
    }
    std::ranges::stable_sort(shown, std::greater{}, [](const auto& each) { return each.first; });
    for (const auto& [depth, item] : shown) item->ensurePolished();
}

void Stage::Settle() {
    CoverItem::HideCovered();
    SettlePositioners();
    ScrollArea::ClampAll();
    Lifting::Follow();
}

void Stage::Present() {
    CoverItem::HideCovered();
    ScrollArea::ClampAll();
    Lifting::Follow();
    FigureItem::PresentAll();
    EmitterItem::PresentAll();
    SpriteItem::PresentAll();
}

void SettleLayouts(QQuickItem* item) {
    static const QMetaObject* positioner = nullptr;
    if (!item->isVisible()) return;
    for (QQuickItem* child : item->childItems()) SettleLayouts(child);
    for (const QMetaObject* type = item->metaObject(); !positioner && type; type = type->superClass()) {
        if (qstrcmp(type->className(), "QQuickBasePositioner") == 0) positioner = type;
    }
    if (positioner && item->metaObject()->inherits(positioner)) item->ensurePolished();
}

QList<QQuickItem*> ChildrenBackToFront(const QQuickItem* item) {
    const auto behind = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
    QList<QQuickItem*> children = item->childItems();
    if (!std::is_sorted(children.cbegin(), children.cend(), behind)) std::ranges::stable_sort(children, behind);
    return children;
}

}  // namespace engine
