#pragma once
// The coin toss of a championship match. The user calls helmet or football; the coin spins
// up, turns at top speed for a moment, slows down and comes to rest on a face. The winner
// of the call picks kick-off or reception; otherwise the opponent chooses (it takes the ball
// four times in five). The coin is a 3D model drawn by the screen's own camera into a
// render texture that a picture shows. The toss is process-wide, so it survives the screen
// being made again (after the store) and a match left at the toss.
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIScreen.h"

namespace eng {
class Camera;
}

namespace game {

class MyButton;
class MyText;

class UIGuessCoin : public MonoInstance<UIGuessCoin, UIScreen> {
 public:
  enum class CoinState : std::int32_t { STOP = 0, ROTATING_NORMAL = 1, ROTATING_SPEED_UP = 2, ROTATING_SLOW_DOWN = 3, ROTATING_HIGH_SPEED = 4 };
  static constexpr int COIN_STATE_COUNT = 5;
  static_assert(static_cast<int>(CoinState::ROTATING_HIGH_SPEED) == COIN_STATE_COUNT - 1);
  enum class TwoSide : std::int32_t { HELMET = 0, FOOTBALL = 1 };
  static constexpr int TWO_SIDE_COUNT = 2;
  static_assert(static_cast<int>(TwoSide::FOOTBALL) == TWO_SIDE_COUNT - 1);

  static constexpr const char* RENDER_TEXTURE = "coin_rt";
  static constexpr const char* COIN_PICTURE = "coin_gui";
  static constexpr const char* COIN_CAMERA = "Camera_Coin";

  static constexpr float rotateNormalSpeed = 240.0f;  // degrees a second
  static constexpr float rotateHighSpeed = 1440.0f;
  static constexpr float acceleration = 2400.0f;
  static constexpr float deceleration = 576.0f;
  static constexpr float rotateMinSpeed = 60.0f;
  static constexpr float probabilityOpponentSelectOffensive = 0.8f;
  static constexpr const char* strGuessRight = "Your turn!";
  static constexpr const char* strGuessWrong = "You lose!";
  static constexpr const char* strDescribeOffensive = "Go! Take the offensive!";
  static constexpr const char* strDescribeDefensive = "Go! Take the defensive!";

  static inline CoinState coinState = CoinState::ROTATING_NORMAL;
  static inline float currentSpeed = rotateNormalSpeed;
  static inline float highSpeedTime = 0.0f;
  static inline float totalRemainAngle = 0.0f;
  static inline float remainAngleFlag = 0.0f;
  static inline bool isSetRemainAngel = false;
  static inline TwoSide selectResult = TwoSide::HELMET;
  static inline TwoSide rotateResult = TwoSide::HELMET;
  // The coin's turn about the vertical axis in degrees (it turns the negative way).
  static inline float coinRotateAngle = 0.0f;

  eng::Ref<eng::Object> coin;
  eng::Ref<eng::Camera> coinCamera;
  eng::Ref<MyButton> btHelmet;
  eng::Ref<MyButton> btFootball;
  eng::Ref<eng::Object> ojDialog;
  eng::Ref<MyText> txtGuessResult;
  eng::Ref<MyText> txtGuessDescribe;
  eng::Ref<MyButton> btNext;
  eng::Ref<MyButton> btKick;
  eng::Ref<MyButton> btReceive;

  UIGuessCoin() : MonoInstance(ScreenId::UIGuessCoin) {}

  // A new toss: the coin turns slowly from a random angle.
  static void reset();
  // The toss as a fresh launch of the game finds it (no random draw).
  static void resetToLaunch();
  // The coin's spin over one frame: advances the state and the angle; true on the frame the
  // coin comes to rest (rotateResult is then set).
  static bool spin(float deltaTime);
  // The turn still to go when the stopping run starts at `angle`, which may be any number.
  static float stoppingRun(float angle);
  // The face up for a coin at `angle`.
  static TwoSide faceFor(float angle);
  static bool isSpinning();

  void startGuess(TwoSide side);
  void showDialog(bool willSelectResult);
  void recoverState();

  void show() override;
  void hide() override;
  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  void readButtons();
  void leaveToMenu();
  void turnCoin();
  void showCallButtons(bool shown);
  void setDescribe(bool opponentAttacks);
};

}  // namespace game
