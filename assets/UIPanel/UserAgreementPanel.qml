import QtQuick
import Kit

// The user agreement, on two pages.
Panel {
    component: "UserAgreementPanel"
    isRepeatable: false

    component Page: Scroll {
        property alias text: body.text
        anchors { fill: parent; bottomMargin: 72 }
        Label { id: body; width: 400; size: 18; wrap: true; fit: false; verticalAlignment: Text.AlignTop }
    }

    Overlay {}
    Dialog {
        title: "用户协议"
        height: 800

        Well {
            anchors { fill: parent; bottomMargin: 72 }

            Item {
                anchors { fill: parent; margins: 12 }
                Page {
                    objectName: "trans_page1"
                    anchors.bottomMargin: 0
                    text: "欢迎来到《笔耕五年》。\n\n一、关于本游戏\n本游戏是一款单机模拟经营游戏。游戏中的人物、网站、书名与出版机构均为虚构，如有雷同，纯属巧合。\n\n二、你的存档\n存档保存在你的设备上。卸载游戏或清除数据会让存档消失，重要的进度请记得备份。\n\n三、联网功能\n只有启动游戏时的设置文件写有服务器地址，游戏才会联网，用于校对时间、转移存档和获取海报；没有写明时，这些功能都在本机完成。网络不通时游戏照常可玩，联网的功能会暂时不可用。\n\n四、文明游戏\n请勿利用漏洞或修改工具破坏游戏平衡；在游戏社区发言时，请尊重其他玩家。"
                }
                Page {
                    objectName: "trans_page2"
                    anchors.bottomMargin: 0
                    text: "五、广告与奖励\n观看激励视频可以获得游戏内奖励。中途关闭视频不会获得奖励，每日观看次数有上限。\n\n六、未成年人保护\n我们倡导健康游戏：适度游戏益脑，沉迷游戏伤身，合理安排时间，享受健康生活。\n\n七、个人信息\n游戏不会要求你提供与游玩无关的个人信息。你填写的姓名和身份证号不会被保存；默认只在本机核验，仅当设置文件指定了认证服务时，才会发送给该服务比对。\n\n八、协议的修改\n协议随游戏版本一同更新，当前版本的协议随时可在这里查看。\n\n感谢你的支持，祝你笔耕不辍，早日成为大神作家！"
                }
            }
        }
        Button { objectName: "btn_prePage"; anchors { bottom: parent.bottom; left: parent.left } width: 200; text: "上一页" }
        Button { objectName: "btn_nextPage"; anchors { bottom: parent.bottom; right: parent.right } width: 200; tone: "gold"; text: "下一页" }
    }
}
