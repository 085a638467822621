#pragma once

#include "ads/more_games/scroll_controller.h"
#include "ads/vk_more_game_manger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace wick::game {

/// One page of the carousel: a game's banner and its download button, both of which open its store page.
class MoreGameUIItem final : public Component {
public:
    void Init(const StructGameInfo& info);
    /// The link is the server's, so only web and store addresses are opened.
    void OnOpenURLClick();

    Ref<ui::Image> _image;
    Ref<ui::Button> _downloadBtn;

private:
    StructGameInfo m_GameInfo;
};

/// The carousel of promoted games. Its arrows, dots and close button take the colours of the game in the middle.
class MoreGameScreen final : public Component {
public:
    void ShowMoreGames(int index);
    void ScrollToNext(bool bLeftMove);
    void OnCloseBtnClick();

    Ref<Node> m_MoreGameCanvas, m_ScrollViewParent, m_dotTrasform, m_AdImage;
    Ref<ui::Button> m_btnClose, m_btnLeft, m_btnRight;
    Template m_objMoreGameItemTemplate, m_ToggleObj;
    Ref<SnapController> m_snapCont;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Init();
    void OnCenterIndex(int index);
    void ChangeArrowAndDotColor(int index);

    std::vector<Ref<ui::Toggle>> m_toggleList;
};

Template MoreGameScreenTemplate(MOREGAMES_ORIENTATION orientation);

}  // namespace wick::game
