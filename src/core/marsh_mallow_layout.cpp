/*
 * Builds the permission screen and wires its parts together: the manager, the pop-up with its two
 * buttons, and the component that swaps the pop-up and the loading text. The references are filled
 * in here because the components use them from their first frame without checking them.
 */
#include "core/canvas_scaler_custom.h"
#include "core/marsh_mallow_manager.h"
#include "engine/ui/canvas.h"
#include "menus/theme/page.h"

namespace wick::game {

using namespace theme;

void LayOutPermissionScreen(Node& root) {
    auto& manager = root.Add<MarshMallowManager>();
    root.Add<CanvasScalerCustom>().m_CanvasScaler = root.Add<ui::Canvas>();

    const View screen(root);
    screen.Picture("Backdrop", "ui/backdrops/boot", ui::Fit::Cover);
    // Starts hidden; ProceedToGamePlay or CheckIfMarshamalowThere shows it.
    const View loading = screen.Heading("Loading", "LOADING...", 40).Band(Bottom, -40, 48).Shadow().Hidden();
    manager.Loading = {loading};

    const View view = screen.Group("PermissionPopUp");
    auto& popUp = view.node().Add<MarshmallowPopUp>();
    const View panel = Dialog(view, 720, 340);
    popUp.Popup_Desc = panel.Label("Description", "", 24).Fill(36, 28, 36, 116).Wrap();
    panel.Button("No", "QUIT", Look::Secondary)
        .At(Bottom, -150, -28, 260, 68)
        .OnClick(popUp, &MarshmallowPopUp::OnNobtnClick);
    // Gets neither label nor click handler here, since the pop-up and the manager set both at run
    // time.
    const View yes = panel.Button("Yes", "").At(Bottom, 150, -28, 260, 68);
    popUp.Yes_btn = yes;
    // The same view supplies both the button and its label.
    popUp.Yesbtn_label = yes;
    manager.m_marshmallowpopup = popUp;

    auto& check = root.Add<CheckIfMarshamalowThere>();
    check.MarshmalowThere = view;
    check.LoadingText = loading;
}

}  // namespace wick::game
