/*
 * Fills the carousel with a page for each promoted game, recolours its controls for the game in
 * the middle, and closes it. The snap controller drives the recolouring: whenever it announces a
 * centred page, OnCenterIndex sets the dots and colours. Pages are made in the order of the
 * manager's list, so a page's index is also its game's index there.
 */
#include "ads/more_games/more_game_screen.h"

#include "plugins/logs/vk_plugins_logs.h"

namespace wick::game {
namespace {

// So that the menus have seen, and ignored, the same press before they listen to the key again.
constexpr float kBackKeyDelaySeconds = 0.2f;

const std::vector<StructGameInfo>& Games() {
    return VKMoreGameManger::Instance()->m_MoreGameInfo.GameInfoList;
}

void SetButtonColor(const ui::Button& button, Color color) {
    button.image->color = color;
}

}  // namespace

void MoreGameUIItem::Init(const StructGameInfo& info) {
    m_GameInfo = info;
    _image->sprite = info.m_Image;
    SetButtonColor(*_downloadBtn, info.m_DownloadBtnColor);
    const Ref<ui::Text> label = _downloadBtn->node().GetInChildren<ui::Text>(true);
    label->text = info.m_DownloadBtnTxt;
    label->color = info.m_DownloadBtnTxtColor;
}

void MoreGameUIItem::OnOpenURLClick() {
    const std::string& link = m_GameInfo.m_GooglePlayStoreLink;
    // The lower-case copy serves only the comparison. The link itself is opened as it came,
    // because the path of an address may depend on case.
    for (const char* scheme : {"http://", "https://", "market://"}) {
        if (ToLower(link).starts_with(scheme)) return Application::OpenUrl(link);
    }
    Log::Warning("Not opening the link of {}, which is no web or store address", m_GameInfo.m_GameName);
}

void MoreGameScreen::OnEnable() {
    m_snapCont->OnCenterIndex.Add(this, &MoreGameScreen::OnCenterIndex);
}

void MoreGameScreen::OnDisable() {
    m_snapCont->OnCenterIndex.Remove(this);
}

void MoreGameScreen::OnUpdate() {
    if (Input::BackKeyDown()) CallAfter(kBackKeyDelaySeconds, [this] { OnCloseBtnClick(); });
}

void MoreGameScreen::ShowMoreGames(int index) {
    // The pages are built once, on the first showing. Setup gathers the row's children and so has
    // to follow Init, and scrollToIndex needs the pages that Setup gathered.
    if (m_ScrollViewParent->ChildCount() == 0) Init();
    m_snapCont->Setup();
    m_snapCont->scrollToIndex(index);
}

void MoreGameScreen::Init() {
    // A single game gets neither dots nor arrows, as there is nowhere to turn to.
    const bool hasSeveral = Games().size() > 1;
    for (const StructGameInfo& game : Games()) {
        Instantiate(m_objMoreGameItemTemplate, m_ScrollViewParent).Get<MoreGameUIItem>()->Init(game);
        if (hasSeveral) m_toggleList.push_back(Instantiate(m_ToggleObj, m_dotTrasform).Get<ui::Toggle>());
    }
    m_btnLeft->node().SetActive(hasSeveral);
    m_btnRight->node().SetActive(hasSeveral);
}

void MoreGameScreen::OnCenterIndex(int index) {
    for (int page = 0; const Ref<ui::Toggle>& dot : m_toggleList) dot->SetOn(page++ == index);
    ChangeArrowAndDotColor(index);
}

void MoreGameScreen::ChangeArrowAndDotColor(int index) {
    // An index outside the list throws here. With no games the controller announces nothing, so
    // this is not reached from there.
    const StructGameInfo& game = Games().at(index);
    SetButtonColor(*m_btnLeft, game.m_ArrowColor);
    SetButtonColor(*m_btnRight, game.m_ArrowColor);
    SetButtonColor(*m_btnClose, game.m_CloseBtnColor);
    m_AdImage->SetActive(game.m_bShowAd);
    for (const Ref<ui::Toggle>& dot : m_toggleList) {
        dot->image->color = game.m_DotUnSelectedColor;
        dot->graphic->Get<ui::Image>()->color = game.m_DotSelectedColor;
    }
}

void MoreGameScreen::ScrollToNext(bool bLeftMove) {
    if (m_snapCont->bIsSnapOver()) m_snapCont->ScrollToNext(bLeftMove);
    // The controller changes its index when a glide starts, not when it ends, so this already
    // names the page being turned to. A press during a glide turns nothing and reports the same
    // page again.
    VKMoreGameManger::Instance()->SetMoreGameShown(m_snapCont->CurrentSelectedIndex());
}

void MoreGameScreen::OnCloseBtnClick() {
    const Ref<VKMoreGameManger> manager = VKMoreGameManger::Instance();
    // Clearing the flag first makes a second close, such as a delayed back key after a click on
    // the button, do nothing. Listeners to the closing also find the flag already cleared.
    if (!std::exchange(manager->bIsMoreGamePopupOn, false)) return;
    if (manager->m_ObjUICamera) manager->m_ObjUICamera->SetActive(true);
    m_MoreGameCanvas->SetActive(false);
    VKMoreGameManger::OnMoreGameClose()();
    manager->DestroyCanvas();
}

}  // namespace wick::game
