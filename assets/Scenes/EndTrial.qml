import QtQuick
import Kit
import "../DevTools"

// Leaving by signal, with no game to play.
Bench {
    component: "EndTrial"
    title: "退出试验"
    help: "向游戏发送 SIGTERM、SIGINT 或 SIGHUP"

    Label { y: 460; text: "等待退出信号"; width: 540; centred: true; size: 22 }
}
