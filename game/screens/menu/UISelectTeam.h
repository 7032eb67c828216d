#pragma once
// The team selection: a carousel of the sixteen badges and, beside it, a player turning on
// the spot in the centred team's kit (a drag turns him). The first time, a welcome dialog
// asks the user to pick a team and there is no way back; later, picking another team than
// the user's asks first, because it cancels the championship under way.
#include <array>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIListEventBase.h"
#include "game/ui/UIScreen.h"

namespace eng {
class Camera;
class Object;
class RenderTexture;
class ScreenPicture;
class SkinnedRenderer;
}  // namespace eng

namespace game {

class MyButton;
class MyText;
class UIAlignList;

class UISelectTeam : public MonoInstance<UISelectTeam, UIScreen>, public UIListEventBase {
 public:
  enum class RotateState { STOP = 0, HAND_HOLD = 1 };
  static constexpr int TEAM_COUNT = 16;
  // Every so many kit changes, kits no longer worn are let go.
  static constexpr int KIT_CHANGES_PER_RELEASE = 4;
  static constexpr const char* kRenderTexture = "player_rt";
  static constexpr const char* kPlayerCamera = "Camera_Player";
  static constexpr const char* kPlayerPicture = "player_gui";

  RotateState rotateState = RotateState::STOP;
  eng::Ref<MyButton> btConfirm;
  eng::Ref<MyButton> btBack;
  eng::Ref<eng::Object> player;  // the model, turned about its vertical axis
  eng::Rect relativeInputRect{0.0f, 0.0f, 0.5f, 1.0f};
  float prePos = 0.0f;
  float rotateSpeed = 2000.0f;  // degrees per screen width
  eng::Ref<UIAlignList> alignList;
  eng::Vec3 itemStandardPos{0.0f};
  std::string itemTemplate;  // the badge prefab
  eng::Ref<eng::ScreenPicture> imgTeamName;
  eng::Ref<eng::SkinnedRenderer> skinRender;
  std::array<std::string, TEAM_COUNT> skinMatNames;  // kit materials by team
  int choosedTeam = 0;
  eng::Ref<eng::Object> ojDialog;
  eng::Ref<eng::Object> ojIsChangeTeam;
  eng::Ref<eng::Object> ojWelcome;
  eng::Ref<MyButton> btOk_Welcome;
  eng::Ref<MyText> txtDialogDescribe_Welcome;
  eng::Ref<MyButton> btOK_ChangeTeam;
  eng::Ref<MyButton> btCancle_ChangeTeam;
  eng::Ref<MyText> txtDialogDescribe_ChangeTeam;
  bool isShowDialog = false;
  std::string strDescribe_Welcome = "Welcome to Brimvale Football!\nPick a team to begin!";
  std::string strDescribe_ChangeTeam = "Your current Championship \nprogress will be canceled. \nAre you sure to \nchange your team?";
  bool hasCreatePlayerGUI = false;
  eng::Ref<eng::Camera> playerCamera;
  eng::Ref<eng::ScreenPicture> playerGUITexture;
  std::shared_ptr<eng::RenderTexture> rtAsset;
  bool hasAddTeams = false;
  bool willClear = false;
  float time = 0.0f;
  int countSwitchCloth = 0;

  UISelectTeam() : MonoInstance(ScreenId::UISelectTeam) {}

  void show() override;

  void onListEndMove(int index) override;
  void onListStartMove() override;
  void onListMoveChangeCenter(int, int) override {}

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  void addTeams();
  void createPlayerGUI();
  void dressPlayer(int team);
  void setPlayerYaw(float degrees);
  void turnPlayer();
  void showDialog(const eng::Ref<eng::Object>& dialog, const eng::Ref<MyText>& text, const std::string& describe);
  void closeDialog();
  void readDialog();
  void confirm();
  void changeTeam();
};

}  // namespace game
