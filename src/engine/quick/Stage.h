#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class QGuiApplication;
class QQmlComponent;
class QQmlEngine;

namespace engine {

// Qt itself: the application, the QML engine, and the window with its 540 x 960 root item, scaled to fit.
class Stage {
public:
    // Started on first use, headless unless Open came first.
    static Stage& Instance();
    static void Open(const std::string& title);
    static bool IsStarted();
    static void Close();
    // Qt's last warning about the machine, which only the detailed log shows.
    static std::string LastRemark();

    explicit Stage(bool headless);
    ~Stage();

    bool IsHeadless() const { return headless; }
    QQuickWindow& Window() { return *window; }
    QQuickItem* Root() { return root.get(); }

    // The items of a template, under a parent. Null, with a defect logged, when it is missing or broken.
    std::unique_ptr<QQuickItem> Build(const std::string& path, QQuickItem* parent);

    // Brings every layout on screen up to date, for measuring and for taps.
    void Settle();
    // Poses what moves only for the eye, before a frame is drawn.
    void Present();

private:
    void FitToWindow();
    // Keeps the rows, columns and grids below a new item, so that settling needs no walk of the whole screen, and
    // the repeaters that may make more of them later.
    void Enlist(QQuickItem* item);
    void EnlistBelow(QQuickItem* item);
    void SettlePositioners();

    bool headless;
    // Declared before the items, which may still be enlisted as they go.
    struct Enlisted {
        QPointer<QQuickItem> item;
        bool repeater;
    };
    std::vector<Enlisted> enlisted;
    std::unordered_set<const QQuickItem*> enlistedItems;
    std::unique_ptr<QGuiApplication> application;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
    std::map<std::string, std::unique_ptr<QQmlComponent>> templates;
};

// Lays out the rows, columns and grids at and below an item now.
void SettleLayouts(QQuickItem* item);

QList<QQuickItem*> ChildrenBackToFront(const QQuickItem* item);

}  // namespace engine
