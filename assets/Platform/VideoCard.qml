import QtQuick
import Kit

// The rewarded video: a commercial break on an old television, for businesses of the writer's own town.
Panel {
    component: "VideoCard"

    Paper { color: Theme.ink }
    Box { x: 216; y: 104; width: 6; height: 72; radius: 3; rotation: -32; color: Theme.wood }
    Box { x: 318; y: 104; width: 6; height: 72; radius: 3; rotation: 32; color: Theme.wood }
    Box { x: 190; y: 100; width: 18; height: 18; radius: 9; color: Theme.gold }
    Box { x: 332; y: 100; width: 18; height: 18; radius: 9; color: Theme.gold }
    Box { x: 84; y: 750; width: 56; height: 40; radius: 10; color: Theme.brown }
    Box { x: 400; y: 750; width: 56; height: 40; radius: 10; color: Theme.brown }
    Box {
        x: 14; y: 160; width: 512; height: 608
        radius: 40; color: Theme.wood; outline: 4; outlineColor: Theme.brown

        Box { x: 18; y: 18; width: 476; height: 488; radius: 28; color: Theme.paper; color2: Theme.highlight; outline: Theme.outline }
        Box { x: 30; y: 532; width: 48; height: 48; radius: 24; color: Theme.cream; outline: Theme.outline; rotation: 35
            Box { x: 21; y: 6; width: 6; height: 18; radius: 3; color: Theme.ink }
        }
        Sprite { x: 434; y: 532; width: 48; height: 48; source: "ICON/ui/gift" }
        Bar { objectName: "img_progress"; x: 96; y: 562; width: 320; height: 22; tint: Theme.gold }
        Title { objectName: "txt_countdown"; x: 96; y: 522; width: 320; height: 34; centred: true }
    }
    Item {
        objectName: "trans_spots"
        anchors.fill: parent

        Spot { objectName: "library"; source: "Works/library"; brand: "青灯图书馆"; slogan: "卡文了？来坐坐。\n别人卡过的文，都在书架上。" }
        Spot { objectName: "karaoke"; source: "Works/karaoke"; brand: "破音练歌房"; slogan: "写不出来的，\n就唱出来！" }
        Spot { objectName: "park"; source: "Works/park"; brand: "慢半拍公园"; slogan: "你的颈椎托我们带个话：\n该出门走走了。" }
        Spot { objectName: "cinema"; source: "Works/cinema"; brand: "星光电影院"; slogan: "今天看别人的故事，\n明天放你的。" }
        Spot { objectName: "arcade"; source: "Works/arcade"; brand: "再来一局游戏厅"; slogan: "这不叫摸鱼，\n这叫取材。" }
    }
    Badge { x: 20; y: 32; tone: "gold"; size: 18; text: "广告时间" }
    CloseButton { objectName: "btn_skipVideo"; x: 470; y: 22 }
    Label { y: 828; width: parent.width; size: 18; centred: true; color: Theme.cream; text: "提前关闭将无法获得奖励" }
}
