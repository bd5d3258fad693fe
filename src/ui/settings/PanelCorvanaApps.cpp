/*
 * Reports a tap on one of the league's apps and then opens that app's link. Each button's handler
 * passes its own report name and a link to Promote. The links come from the platform settings, so
 * those must be loaded before the panel is constructed.
 */
#include "ui/settings/PanelCorvanaApps.h"

#include "platform/Platform.h"
#include "services/analytics/Report.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

// The values index `leagueAppUrls`, so their order must match the order of the links in the
// settings.
enum App : std::size_t { Corvana, Lexaro, Trivia, Pulsemark, Quarn, Quorvel };

const std::string& LinkOf(App app) {
    return Platform::Get().settings.leagueAppUrls[app];
}

void Promote(std::string_view action, const std::string& link) {
    ReportDownloadApp(action);
    OpenLink(link);
}

}  // namespace

Node& PanelCorvanaApps::Parent() {
    return MenuDirector::instance->panelMenu->panelMain->GetNode();
}

PanelCorvanaApps::PanelCorvanaApps()
    : url1(LinkOf(Corvana)), url2(LinkOf(Lexaro)), url3(LinkOf(Trivia)), url4(LinkOf(Pulsemark)) {}

void PanelCorvanaApps::OnEnable() {
    ReportScreenView(SCREENS::OtrasAppsCorvana);
}

void PanelCorvanaApps::OnClickApp1() {
    Promote("Descargar_CorvanaApp", LinkOf(Corvana));
}

void PanelCorvanaApps::OnClickApp2() {
    // This button and the next two use the copies made at construction; a later change to the
    // settings does not reach them.
    Promote("Descargar_CorvanaLexaro", url2);
}

void PanelCorvanaApps::OnClickApp3() {
    Promote("Descargar_CorvanaTrivia", url3);
}

void PanelCorvanaApps::OnClickApp4() {
    Promote("Descargar_Pulsemark", url4);
}

void PanelCorvanaApps::OnClickApp5() {
    Promote("Descargar_Quarn", LinkOf(Quarn));
}

void PanelCorvanaApps::OnClickApp6() {
    Promote("Descargar_Quorvel", LinkOf(Quorvel));
}

}  // namespace kolbrix
