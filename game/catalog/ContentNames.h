#pragma once
// Every content name the game's code loads or plays, in one place: resource folders, template
// paths, effect names, sound clip names, car names and model names. Game code uses these
// constants instead of literals, and the content validator walks the lists below to prove that
// each name exists in the shipped content.
//
// Effect names are given without their folder: `ResMgr::LoadEffect(name)` prefixes "Effect/".
// Sound names are given without their folder: the audio manager prefixes "Sound/".
#include <string>
#include <string_view>
#include <vector>

class ContentNames {
 public:
  // ---- Resource folders and prefixes -------------------------------------------------------
  static constexpr const char* kCarFolder = "Prefabs/Car/";            // + car name
  static constexpr const char* kGameSceneFolder = "Prefabs/GameScene/";  // + level number
  static constexpr const char* kGameBonusFolder = "Prefabs/GameBonus/";  // + bonus stage number
  static constexpr const char* kUIFolder = "Prefabs/UI/";              // + screen name
  static constexpr const char* kEffectFolder = "Effect/";              // + effect name
  static constexpr const char* kSoundFolder = "Sound/";                // + sound name
  static constexpr const char* kZombieFolder = "Prefabs/Other/Zombies";  // every template in it
  static constexpr const char* kZombieFolderPrefix = "Prefabs/Other/Zombies/";  // + model name
  static constexpr const char* kRagdollPrefix = "Zombies/";            // effect name prefix + model name

  // ---- Scenes: templates under "Scenes/", in the executable's build order ------------------
  struct Scene {
    static constexpr const char* kFolder = "Scenes/";
    static constexpr const char* kSplash = "Splash";  // scene 0, the one a restart opens
    static constexpr const char* kGame = "Game";
  };
  static const std::vector<std::string>& SceneNames();

  // ---- Templates loaded by path ------------------------------------------------------------
  struct Template {
    static constexpr const char* kLightning = "Prefabs/Props/Model_Car_dianchipao_01";
    static constexpr const char* kMissileLauncher = "Prefabs/Props/Props_Car_HuoJianPao_01";
    static constexpr const char* kMissile = "Prefabs/Props/Missile";
    static constexpr const char* kMine = "Prefabs/Props/Props_Car_dilei_01";
    static constexpr const char* kChainsaw = "Prefabs/Props/Props_Car_dianju_01";
    static constexpr const char* kFittingRig = "Prefabs/Props/Model_props_zhuangpei_01";
    static constexpr const char* kMoney = "Prefabs/Money/Money";
    static constexpr const char* kRobot = "Prefabs/Other/ZombieObstacle/Anim_JS_jiangshi_jixie05";
    static constexpr const char* kZombieClown = "Prefabs/Other/ZombieClown/Anim_JS_jiangshi_xiaocou02";
    static constexpr const char* kBigClown = "Prefabs/Other/ClownClick/Anim_JS_jiangshi_xiaocou03";
    static constexpr const char* kPedestal = "Prefabs/Other/ClownClick/Model_TaiZi_01";
  };

  // ---- Child paths the code looks up inside templates --------------------------------------
  struct Child {
    static constexpr const char* kCarPoint = "CarPoint";
    static constexpr const char* kBase = "Base";
    static constexpr const char* kChasis = "Base/Chasis";
    static constexpr const char* kTrailRL = "Base/TrailRL";
    static constexpr const char* kTrailRR = "Base/TrailRR";
    static constexpr const char* kTrailFL = "Base/TrailFL";
    static constexpr const char* kTrailFR = "Base/TrailFR";
    static constexpr const char* kDust = "Base/Dust";
    static constexpr const char* kWheelRL = "Base/WheelRL";
    static constexpr const char* kWheelRR = "Base/WheelRR";
    static constexpr const char* kWheelFL = "Base/WheelFL";
    static constexpr const char* kWheelFR = "Base/WheelFR";
    static constexpr const char* kWheelObject = "WheelObject";  // below each wheel
    static constexpr const char* kPropDianJu = "Base/Chasis/Props_Car_dianju_01";
    static constexpr const char* kPropHuoJianPao = "Base/Chasis/Props_Car_HuoJianPao_01";
    static constexpr const char* kPropPengHuoQiL = "Base/Chasis/Props_Car_penghuoqi_01_L";
    static constexpr const char* kPropPengHuoQiR = "Base/Chasis/Props_Car_penghuoqi_01_R";
    static constexpr const char* kMineMesh = "Mesh_Zhangai_DiLei_01";  // below the mine
    static constexpr const char* kFittingRigCar = "car";               // below the fitting rig
    static constexpr const char* kRobotGrip = "Bip001/car";
    static constexpr const char* kPelvis = "Bip001/Bip001 Pelvis";
  };

  // ---- Text resources ----------------------------------------------------------------------
  struct Text {
    static constexpr const char* kPropCfg1 = "Config/PropCfg1";
    static constexpr const char* kPropCfg2 = "Config/PropCfg2";
    static constexpr const char* kSdkConfig = "sdkconfig";
  };

  // ---- Effects (under "Effect/") -----------------------------------------------------------
  struct Effect {
    // Session: car swaps and garage draws, the stage-end throw, the won level.
    static constexpr const char* kChangeCar = "Effect_GengHuangChe_A_01";
    static constexpr const char* kRobotStomp = "Effect_JiQiRen_DuoJiao_A_01";
    static constexpr const char* kFireworks = "EffYanHua";
    static constexpr const char* kCarLandingDust = "Effect_Che_LuoDiYanChen_A_01";
    // Money drops.
    static constexpr const char* kCoinsBurstOut = "Effect_QianBi_ChuXian_A_01";
    static constexpr const char* kMoneyIdle = "Effect_QianBi_DaiJi_A_01";
    static constexpr const char* kMoneyIdleClown = "Effect_QianBi_DaiJi_A_02";
    static constexpr const char* kCoinCollect = "Effect_JingBi_PuTong_B_01";
    static constexpr const char* kCoinCollectClown = "Effect_JingBi_XiaoTou_B_01";
    static constexpr const char* kCoinCollectBonus = "Effect_JingBi_Part_B_01";
    static constexpr const char* kCoinPickupSparkle = "Effect_QianBi_ShiQi_A_01";
    // Clown bonus.
    static constexpr const char* kClownAppear = "Effect_XiaoChouJiangShi_ChuXian_A_01";
    static constexpr const char* kClownLogo = "Effect_XiaoChou_Logo_A_01";
    static constexpr const char* kClownLogoArrive = "Effect_XiaoChou_BaoJingBi_A_1";
    static constexpr const char* kClownLogoToBigClown = "Effect_XiaoChou_BaoJingBi_A_0";
    static constexpr const char* kClownTapCoins = "Effect_XiaoChou_BaoJingBi_A_01";
    static constexpr const char* kClownBurstCoins = "Effect_XiaoChou_BaoJingBi_A_02";
    // Screens.
    static constexpr const char* kLevelWonConfetti = "Effect_UI_CaiDai_XiaLuo_A_01";
    static constexpr const char* kRewardClaim = "Effect_UI_LingQuJingQianJiangLi_A_02";
    static constexpr const char* kGarageAdMoney = "Effect_UI_LingQuJingQianJiangLi_A_01";
    // Car wreck.
    static constexpr const char* kCarFire = "Effect_Car_MingHuo_A_01";
    // Props.
    static constexpr const char* kPropFit = "Effect_DaoJu_AnZhuang_A_01";
    static constexpr const char* kLightningBolt = "Effect_DaoJu_DianLiu_A_02_2";
    static constexpr const char* kLightningHit = "Effect_DaoJu_DianLiu_A_03";
    static constexpr const char* kMissileBoom = "Effect_DaoJuHuoJian_Boom_A_01";
    static constexpr const char* kMineBoom = "Effect_DaoJu_Dilei_Boom_A_01";
    // Zombies.
    static constexpr const char* kZombieDeath1 = "Effect_SiWang_PuTong_DangGe_A_01";
    static constexpr const char* kZombieDeath2 = "Effect_SiWang_PuTong_DangGe_A_02";
    static constexpr const char* kClownDeath = "Effect_SiWang_XiaoChou_DangGe_A_01";
    static constexpr const char* kZombieAppearSmoke = "Effect_JiangShiChuXian_Yan_A_01";
    static constexpr const char* kZombieGroundMark = "Effect_SiWang_DiMian_B_01";
    static constexpr const char* kExplodeZombie1 = "ExplodeZombie1";
    static constexpr const char* kExplodeZombie2 = "ExplodeZombie2";
    static constexpr const char* kExplodeZombieClown = "ExplodeZombieClown";
    static constexpr const char* kClownIdle = "Effect_XiaoChouJiangShi_DaiJi_A_01";
    // Robots.
    static constexpr const char* kRobotRing = "Effect_JiQiRe_JiaoXiaQuan_A_01";
  };

  // ---- Sound clips (under "Sound/") --------------------------------------------------------
  struct Sound {
    static constexpr const char* kBtnClick = "普通按键音";
    static constexpr const char* kFlyCar = "举起车";
    static constexpr const char* kObstacleThrowCar = "机器人扔车的时候";
    static constexpr const char* kCarDown = "车被扔落地";
    static constexpr const char* kZombieDie[5] = {"僵尸被撞 (1)", "僵尸被撞 (2)", "僵尸被撞 (3)", "僵尸被撞 (4)",
                                                  "僵尸被撞 (5)"};
    static constexpr const char* kZombieClownDie = "小丑僵尸死亡特效";
    static constexpr const char* kCreateMoney = "金钱冒出";
    static constexpr const char* kGetMoney = "游戏中收钱";
    static constexpr const char* kGetUIMoney = "金钱反馈";
    static constexpr const char* kCreateClown1 = "小丑出现1";
    static constexpr const char* kCreateClown2 = "小丑僵尸出现";
    static constexpr const char* kFailUI = "dying";
    static constexpr const char* kSuccessUI[2] = {"notbad", "welldone"};
    static constexpr const char* kTryAgain = "修车";
    // Background music of the home screen and of a run (the screens' ScreenMusic tracks).
    static constexpr const char* kHomeMusic = "music_home";
    static constexpr const char* kRunMusic = "music_run";
    static constexpr const char* kOpenGarage = "打开车库";
    static constexpr const char* kLuckDraw = "读表";
    static constexpr const char* kLuck = "抽奖";
    static constexpr const char* kUnlockCar = "解锁车辆";
    static constexpr const char* kCarCrash[3] = {"撞车 (1)", "撞车 (2)", "撞车 (3)"};
    static constexpr const char* kCarDrive[2] = {"车辆启动后循环(1)", "车辆启动后循环(2)"};
    static constexpr const char* kCarDrift[3] = {"漂移 (1)", "漂移 (2)", "漂移 (3)"};
    static constexpr const char* kObstacleIdle[5] = {"机器人1", "机器人2", "机器人3", "机器人4", "机器人5"};
    static constexpr const char* kObstacleWalk[2] = {"机器人走路 (1)", "机器人走路 (2)"};
    static constexpr const char* kObstacleAttack = "机器人攻击";
    static constexpr const char* kPropappear = "propappear";
    static constexpr const char* kPropgain = "propgain";
    static constexpr const char* kPropmove = "propmove";
    static constexpr const char* kThunder = "electricity";
    static constexpr const char* kMissileShoot = "missileshoot";
    static constexpr const char* kMissileBoom[5] = {"missileboom1", "missileboom2", "missileboom3", "missileboom4",
                                                    "missileboom5"};
    static constexpr const char* kMineHit = "minehit";
    static constexpr const char* kMineCountDown = "countdown";
    static constexpr const char* kMineBoom = "mineboom";
    static constexpr const char* kClownhead = "clownhead";
    static constexpr const char* kClownappear = "clownappear";
    static constexpr const char* kClownhit[4] = {"clownhit", "clownhit2", "clownhit3", "clownhit4"};
    static constexpr const char* kClownmoney[3] = {"clownmoney", "clownmoney2", "clownmoney3"};
    static constexpr const char* kClownrun = "clownrun";
    static constexpr const char* kClownbomb = "clownbomb";
  };

  // ---- Models --------------------------------------------------------------------------------
  struct Model {
    // The nine zombie model names; a zombie's object name contains one of them.
    static constexpr const char* kZombies[9] = {
        "Anim_JS_jiangshi01",   "Anim_JS_jiangshi01_2", "Anim_JS_jiangshi01_3",
        "Anim_JS_jiangshi01_4", "Anim_JS_jiangshi02",   "Anim_JS_jiangshi02_2",
        "Anim_JS_jiangshi02_3", "Anim_JS_jiangshi02_4", "Anim_JS_jiangshi_xiaocou02"};
    static constexpr const char* kZombieClown = "Anim_JS_jiangshi_xiaocou02";
    static constexpr const char* kRobot = "Anim_JS_jiangshi_jixie05";
    static constexpr const char* kBigClown = "Anim_JS_jiangshi_xiaocou03";
    static constexpr const char* kPedestal = "Model_TaiZi_01";
  };

  // ---- Cars --------------------------------------------------------------------------------
  static constexpr const char* kDefaultCar = "Car01";
  static constexpr int kCarTypeCount = 12;
  static constexpr int kCarVariantCount = 4;

  // "Car01".."Car12".
  static std::string CarTypeName(int typeIndex);
  // Variant 1 carries the type's name, the others add "_2", "_3", "_4": "Car07_3".
  static std::string CarName(int typeIndex, int variant);
  // Every car template name, type by type, variants in order.
  static const std::vector<std::string>& CarNames();

  // ---- Lists the validator walks -----------------------------------------------------------
  static std::string EffectPath(std::string_view effectName) { return kEffectFolder + std::string(effectName); }
  static std::string SoundPath(std::string_view soundName) { return kSoundFolder + std::string(soundName); }
  // Every effect name the code loads, including the burst bodies and one rag-doll body per
  // zombie model ("Zombies/<model name>").
  static const std::vector<std::string>& EffectNames();
  // Every sound clip name the code plays.
  static const std::vector<std::string>& SoundNames();
  // Every template resource path the code loads by its full path (cars not included).
  static const std::vector<std::string>& TemplatePaths();
  static const std::vector<std::string>& TextPaths();
};
