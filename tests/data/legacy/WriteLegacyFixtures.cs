// Writes the previous version's player files that the tests read, with the platform's own binary formatter.
//
// The classes carry the previous version's stream names, fields and field types; only what the files need is here.
// Built as "Assembly-CSharp" (see README.md), so that the files name that library. With OLD_VERSION defined it
// declares an older player, whose classes lack the members that later versions added.

using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

namespace Quillbrook.Thimble.IO {
[Serializable]
public abstract class SaveData {
    private string _applicationVersion = "0";
    private string _dataModelVersion = "0";
    private DateTime _dataTimestamp = DateTime.Now;
    private DateTime _createdDate = DateTime.UtcNow;
    public void SetSaveData(string application, string model, DateTime timestamp, DateTime created) {
        _applicationVersion = application;
        _dataModelVersion = model;
        _dataTimestamp = timestamp;
        _createdDate = created;
    }
}
}

namespace Quillbrook.PlayFab {
[Serializable]
public abstract class PlayFabData : Quillbrook.Thimble.IO.SaveData {
    private string _playFabId;
    private string _facebookId;
    private string _appleId;
    private string _googleId;
    private uint _dataVersion;
    private bool _isSynced;
    public void SetAccount(string playFab, string facebook, string apple, string google, uint version, bool synced) {
        _playFabId = playFab;
        _facebookId = facebook;
        _appleId = apple;
        _googleId = google;
        _dataVersion = version;
        _isSynced = synced;
    }
}
}

namespace Quillbrook {
public enum AvatarIndex { Progress1 = 1, Progress2, Progress3, Progress4, Progress5, Progress6, Progress7, SPECIAL_MARKER = 200, Special1, Special2, PATRON_MARKER = 500, Patron1, Patron2, WORKER_MARKER = 800, Worker1 }
public enum PatronGender {}
public enum PatronClass {}
public enum PatronRace {}
}

namespace Quillbrook.Util {
[Serializable]
public class EncryptedInt {
    public int value;
    public int privateKey;
    public bool isEncrypted;
    public EncryptedInt(int plain, int key) { value = plain; privateKey = key; }
}
}

public class EventConstants {
    public enum SeasonalEventType { None = 0, Winter2019 = 1, LNY2020 = 2, Halloween2025 = 37, Winter2025 = 38 }
}

public enum SkinType { Patron = 0, Worker = 1, ShopItemSkin = 2, FurnishingSkin = 3, Avatar = 4 }

[Serializable]
public class GameStats {
    private Fizzwick2.Data.VenueEnum _currentVenue;
    protected int _pl;
    protected int _pu;
    private Dictionary<int, float> _liD;
#if !OLD_VERSION
    protected List<float> _liDL;
#endif
    protected Dictionary<string, uint> _ps = new Dictionary<string, uint>();
    protected Dictionary<int, uint> _wu = new Dictionary<int, uint>();
    protected Dictionary<Fizzwick2.Patrons.PatronHappiness, uint> _ph = new Dictionary<Fizzwick2.Patrons.PatronHappiness, uint>();
    protected Dictionary<int, uint> _osD = new Dictionary<int, uint>();
    protected Dictionary<int, uint> _wo = new Dictionary<int, uint>();
    protected List<uint> _cl = new List<uint>();
    protected Dictionary<int, uint> _obsD = new Dictionary<int, uint>();
    protected Dictionary<int, uint> _obfD = new Dictionary<int, uint>();
    protected Dictionary<int, float> _tvD = new Dictionary<int, float>();
    protected Dictionary<int, Dictionary<int, uint>> _smD = new Dictionary<int, Dictionary<int, uint>>();

    public void Fill(Fizzwick2.Data.VenueEnum venue, int left, int unfulfilled) {
        _currentVenue = venue;
        _pl = left;
        _pu = unfulfilled;
#if OLD_VERSION
        _liD = new Dictionary<int, float> { { 3, 2.5f }, { 0, 1f } };
#else
        _liDL = new List<float> { 120.5f, 33f, 0f, 4f };
        _liD = null;
#endif
        _ps["patron_brom"] = 12;
        _wu[3] = 2;
        _ph[Fizzwick2.Patrons.PatronHappiness.Happy] = 9;
        _ph[Fizzwick2.Patrons.PatronHappiness.Angry] = 1;
        _osD[17] = 3;
        _osD[65] = 5;
        _osD[16384] = 2;
        _wo[1] = 4;
        _cl.Add(3);
        _cl.Add(7);
        _obfD[1] = 6;
        _tvD[2] = 61.25f;
        _smD[1] = new Dictionary<int, uint> { { 2, 8 } };
        _smD[2] = new Dictionary<int, uint>();
    }
}

namespace Fizzwick2.Data {
public enum VenueEnum { PotionShop, EnchantmentShop, MushroomShop, ForgeShop, PopsicleShop, CharmShop, DeliShop, RefreshmentShop, GolemiteShop }
public enum LevelType { Normal, Challenge, Endless, Classic, Seasonal, Mystery }
public enum CollectorType { None, Coins, Mana, Appetizers }

[Serializable]
public struct LevelExpInfo {
    private ushort _currentLevel;
    private ulong _currentLevelRequirement;
    private ulong _nextLevelRequirement;
    private ulong _currentExperience;
    public LevelExpInfo(ushort level, ulong current, ulong next, ulong experience) {
        _currentLevel = level;
        _currentLevelRequirement = current;
        _nextLevelRequirement = next;
        _currentExperience = experience;
    }
}
}

namespace Fizzwick2.Quests {
public enum QuestStatus { Unfinished, Completed, Claimed }
}

namespace Fizzwick2.Market {
public enum PromoItemType { Seasonal, Starter, DailyResource, Character, XPLevel, Venue }
public enum CostType { Free, Coins, Gems, RealMoney }
public enum DailyDealType { FreeResource, KnownTokens }
public enum DailyDealContentType { FreeCoins = 0, FreeGems = 1, FreeMana = 2, FreeKnownPatronToken = 3, FreeWoodenChest = 4, KnownTokensRandom = 101, KnownTokensNextLevel = 102 }
}

namespace Fizzwick2.Chests {
public enum ChestType { Wooden = 1, Bronze, Silver, Gold }
public enum ChestRewardType { Undefined, WeeklyChest, LoginRewardChest, LevelReward, ChallengeReward, HideChest, MysteryEvent }

[Serializable]
public class ChestRewardQueueItem {
    private ChestType _ct;
    private ChestRewardType _rt;
    public ChestRewardQueueItem(ChestType chest, ChestRewardType reward) { _ct = chest; _rt = reward; }
}
}

namespace Fizzwick2.Patrons {
public enum PatronAbility { None, TimeDilation, Daze, SongOfBenevolence, SongOfSisterhood, SongOfBrotherhood, SongOfExtravagance, DailyConjuration }
public enum PatronRarity {}
public enum PatronHappiness { Angry = 1, Bored, Happy, Delighted }
}

namespace Fizzwick2.Workers {
public enum WorkerAbility { None, DragonControl, DragonMastery, StockManager, ResourceGathering = 93 }
}

namespace Fizzwick2.Statistics {
[Serializable]
public class VenueStats : GameStats {
    private Dictionary<int, uint> _colC = new Dictionary<int, uint>();
    public VenueStats(Fizzwick2.Data.VenueEnum venue, int left) {
        Fill(venue, left, 1);
        _colC[1] = 450;
    }
}

[Serializable]
public class OverallStats {
    private Dictionary<int, uint> _ptH = new Dictionary<int, uint> { { 1, 3 } };
    private Dictionary<ushort, uint> _chO = new Dictionary<ushort, uint> { { 2, 5 } };
    private float _tPl = 3600.5f;
}
}

namespace Fizzwick2.EventQuests {
public enum StatForVenue { AllVenue, Peakwood, Eversand, Shroudland, Fortshire, Tropicvale, Crimsonpass, Drywind, Radiantlush }

[Serializable]
public class QuestConditionFormat {
    private int _loc = 1;
    private int _tvID = (int)StatForVenue.Eversand;
    private int _pInt = 40;
    private int _sInt = -1;
}

[Serializable]
public class SQValue {
    private int _app = 3;
    private List<QuestConditionFormat> _cond = new List<QuestConditionFormat> { new QuestConditionFormat() };
    private byte _status = (byte)Fizzwick2.Quests.QuestStatus.Completed;
    private int _value = 17;
}

[Serializable]
public class SeasonalEventStats {
    private bool _drt = true;
    private List<float> _liDL = new List<float> { 1f };
    private List<uint> _cl;
    private Dictionary<int, Dictionary<int, uint>> _smD;
    private Dictionary<int, uint> _ptH;
    private Dictionary<ushort, SQValue> _sqDict = new Dictionary<ushort, SQValue> { { 4, new SQValue() } };
    private List<int> _upp = new List<int> { 1, 2 };
}

[Serializable]
public class SeasonalEventQuests {
    private bool _drt;
    private Dictionary<ushort, SQValue> _sqDict = new Dictionary<ushort, SQValue> { { 7, new SQValue() } };
    private List<int> _upp = new List<int> { 5, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
}

[Serializable]
public class SeasonalEventBoard {
    private List<string> _stList = new List<string> { "stall_a" };
    private List<string> _utList = new List<string>();
    private List<int> _sbList = new List<int> { 2, 4 };
    private int _pct = 0;
    private int _plc = 1;
    private int _hlc = 2;
    private int _pbs = 3;
    private int _pcr = 4;
    private int _pra = 5;
    private int _prt = 6;
    private int _pmt = 7;
    private string _tkey = "board_key";
    private Dictionary<int, int> _prd = new Dictionary<int, int> { { 1, -2 } };
}
}

namespace Fizzwick2.DailyQuests {
[Serializable]
public class DailyStats {
    private bool _drt;
    private Dictionary<int, float> _liD = new Dictionary<int, float> { { 3, 2.5f }, { 0, 1f } };
    private List<float> _liDL = new List<float>();
    private Dictionary<int, uint> _wu;
    private Dictionary<Fizzwick2.Patrons.PatronHappiness, uint> _ph = new Dictionary<Fizzwick2.Patrons.PatronHappiness, uint> { { Fizzwick2.Patrons.PatronHappiness.Delighted, 2 } };
    private List<uint> _cl = new List<uint>();
    private Dictionary<int, uint> _osD = new Dictionary<int, uint>();
    private Dictionary<int, float> _tvD = new Dictionary<int, float>();
    private Dictionary<int, Dictionary<int, uint>> _smD = new Dictionary<int, Dictionary<int, uint>>();
    private Dictionary<int, uint> _ptH = new Dictionary<int, uint>();
}
}

namespace Fizzwick2 {
[Serializable]
public class FW2CollectorData {
    private int _type;
    private int _indx;
    private ushort _bt;
    private byte _lbt;
    private string _lbd = "2024-01-07T23:00:00Z";
    private string _lcd = "2024-01-09T00:00:00Z";
    public FW2CollectorData(Fizzwick2.Data.CollectorType type, int index) { _type = (int)type; _indx = index; _bt = 2; _lbt = 1; }
}

[Serializable]
public class FW2VenueSaveData {
    private int _vID;
    private byte _iUL = 1;
    private ushort _vLvl = 1;
    private ulong _exp;
    private List<string> _efs = new List<string>();
    private List<List<string>> _ofs = new List<List<string>>();
    private List<string> _ess = new List<string>();
    private List<List<string>> _oss = new List<List<string>>();
    private ulong _cmc;
    private ushort _lmr;
    private List<string> _lwu = new List<string>();
    private List<string> _sw = new List<string>();
    private List<byte> _cLvR = new List<byte>();
    private List<byte> _cLvl = new List<byte>();
    private List<byte> _cChal = new List<byte>();
    private List<byte> _lvCDF = new List<byte>();
    private List<byte> _sItms = new List<byte>();
    private List<byte> _nSItm = new List<byte>();
    private List<byte> _furns = new List<byte>();
    private List<byte> _nFurn = new List<byte>();
    private List<int> _vqs = new List<int>();
    private ushort _apc;
    private List<FW2CollectorData> _col;
    private double _ehs;
    private double _chs;
    private double _mhs;
    private short _hlp = -1;
    private uint _anT;

    public FW2VenueSaveData(int venue, ushort level, ulong experience) {
        _vID = venue;
        _vLvl = level;
        _exp = experience;
        _cLvl.AddRange(new byte[] { 3, 2, 0, 1 });
        _cChal.AddRange(new byte[] { 1, 0, 1 });
        _cLvR.Add(1);
        _sItms.AddRange(new byte[] { 2, 1, 3 });
        _furns.AddRange(new byte[] { 1, 1 });
        _vqs.AddRange(new int[] { 0, 1, 2, 1 });
        _oss.Add(new List<string> { "cauldron_gold", "cauldron_frost" });
        _oss.Add(null);
        _ofs.Add(new List<string> { "rug_red" });
        _efs.Add("rug_red");
        _lwu.Add("worker_pip");
        _sw.Add("worker_pip");
        _apc = 12;
        _cmc = 18446744073709551615UL;
        _lmr = 4;
        _ehs = 1234.5;
        _chs = -0.25;
        _mhs = 1e300;
        _hlp = 17;
        _anT = 4000000000U;
        _col = new List<FW2CollectorData> { new FW2CollectorData(Fizzwick2.Data.CollectorType.Coins, 1), new FW2CollectorData(Fizzwick2.Data.CollectorType.Mana, 2) };
    }
}

[Serializable]
public class FW2PatronSaveData {
    private string _key;
    private ushort _lvl;
    private ushort _tkns;
    private byte _igch;
    private byte _is;
    private List<string> _ups;
    private string _es;
    public FW2PatronSaveData(string key, ushort level, ushort tokens, List<string> skins, string equipped) {
        _key = key;
        _lvl = level;
        _tkns = tokens;
        _igch = 1;
        _is = 2;
        _ups = skins;
        _es = equipped;
    }
}

[Serializable]
public class FW2WorkerData {
    private ulong _exp;
    private List<string> _ups;
    private string _es;
    private byte _sa;
    public FW2WorkerData(ulong experience, List<string> skins) { _exp = experience; _ups = skins; _sa = 9; }
}

[Serializable]
public class FW2WorkersInfo {
    private List<byte> _wis = new List<byte> { 1, 0 };
    private List<ushort> _wuq = new List<ushort> { 4 };
    private List<FW2WorkerData> _wd = new List<FW2WorkerData> { new FW2WorkerData(300, new List<string> { "pip_summer" }), null, new FW2WorkerData(0, null) };
}

[Serializable]
public class PatronAbilityValue {
    private int _usr;
    public PatronAbilityValue(int uses) { _usr = uses; }
}

[Serializable]
public class FW2PatronAbilityInfo {
    private Dictionary<Fizzwick2.Patrons.PatronAbility, PatronAbilityValue> _pad = new Dictionary<Fizzwick2.Patrons.PatronAbility, PatronAbilityValue> {
        { Fizzwick2.Patrons.PatronAbility.DailyConjuration, new PatronAbilityValue(5) },
        { Fizzwick2.Patrons.PatronAbility.Daze, new PatronAbilityValue(-1) },
    };
    private string _lrd = "2024-01-10T04:00:00Z";
}

[Serializable]
public class WorkerAbilityValue {
    private int _wur;
    public WorkerAbilityValue(int uses) { _wur = uses; }
}

[Serializable]
public class FW2WorkerAbilityInfo {
    private Dictionary<Fizzwick2.Workers.WorkerAbility, WorkerAbilityValue> _wad = new Dictionary<Fizzwick2.Workers.WorkerAbility, WorkerAbilityValue> {
        { Fizzwick2.Workers.WorkerAbility.ResourceGathering, new WorkerAbilityValue(1000) },
    };
    private string _wrd = "2024-01-08T00:00:00Z";
}

[Serializable]
public class FW2BoostVisual {
    public ushort venueID;
    public Fizzwick2.Data.CollectorType collectorType;
    public FW2BoostVisual(ushort venue, Fizzwick2.Data.CollectorType type) { venueID = venue; collectorType = type; }
}

[Serializable]
public class FW2PlayerInfo {
    private FW2WorkersInfo _wif = new FW2WorkersInfo();
    private ushort _iaw = 250;
    private List<ushort> _peg = new List<ushort> { 3 };
    private List<string> _prq = new List<string> { "patron_brom" };
    private List<Fizzwick2.Chests.ChestRewardQueueItem> _crq = new List<Fizzwick2.Chests.ChestRewardQueueItem> {
        new Fizzwick2.Chests.ChestRewardQueueItem(Fizzwick2.Chests.ChestType.Silver, Fizzwick2.Chests.ChestRewardType.LevelReward),
        new Fizzwick2.Chests.ChestRewardQueueItem((Fizzwick2.Chests.ChestType)7, (Fizzwick2.Chests.ChestRewardType)(-3)),
    };
    private List<ushort> _afor = new List<ushort>();
    private byte _atc = 1;
    private ulong _exp = 640000;
    private ushort _pua = 5;
    private List<ushort> _sal = new List<ushort> { 1, 2 };
    private List<ushort> _pal = new List<ushort> { 1 };
    private string _pName = "Mirabel Quince";
    private ushort _pAge = 34;
    private FW2PatronAbilityInfo _pai = new FW2PatronAbilityInfo();
    private ushort _icon = 501;
    private List<FW2BoostVisual> _qbv = new List<FW2BoostVisual> { new FW2BoostVisual(2, Fizzwick2.Data.CollectorType.Appetizers) };
    private float _tPl = 98765.5f;
    private float _iTP = 12.25f;
    private int _lPc = 5;
    private int _promoToShow = (int)Fizzwick2.Market.PromoItemType.Character;
    private string _los = "0001-01-01T00:00:00Z";
    private string _lot = "2024-01-10T15:30:00Z";
    private string _lpd = "2024-01-10T15:00:00Z";
    private int _lom = 44;
    private int _ome = 6;
    private string _lvr = "3.2.1";
    private int _lrc = 2;
    private int _luc = 8;
    private int _cmsv = 3;
    private int _cmv = 2;
#if !OLD_VERSION
    private List<int> _csvv = new List<int> { 3, 3, 3, 3, 3, 3, 3, 3, -1 };
    private List<int> _cmvv = new List<int> { 2, -1 };
    private List<ushort> _aa = new List<ushort> { 11, 12 };
    private bool _isn = true;
    private string _esd = "9999-12-31T23:59:59Z";
    private string _eed = "0001-01-01T00:00:00Z";
    private bool _pss = true;
    private FW2WorkerAbilityInfo _wai = new FW2WorkerAbilityInfo();
    private int _pcc = 49;
    private int _ode = 3;
    private List<string> _rcd = new List<string> { "WELCOME2024" };
    private bool _iuf = true;
    private string _psd = "2024-02-01T04:00:00Z";
    private string _pmd = "not a date";
    private string _ped = "2024-02-15T04:00:00Z";
    private string _pld = "0001-01-01T00:00:00Z";
    private string _etv = "3.3";
    private List<bool> _nrs = new List<bool> { true, false, true };
    private string _elsd = "9999-12-31T23:59:59Z";
    private string _eled = "0001-01-01T00:00:00Z";
    private string _eltv;
#endif
}

[Serializable]
public class FW2Stats {
    private List<Fizzwick2.Statistics.VenueStats> _vsl = new List<Fizzwick2.Statistics.VenueStats> {
        new Fizzwick2.Statistics.VenueStats(Fizzwick2.Data.VenueEnum.PotionShop, 2),
        new Fizzwick2.Statistics.VenueStats(Fizzwick2.Data.VenueEnum.EnchantmentShop, 0),
    };
    private List<Fizzwick2.Statistics.VenueStats> _bpgs = new List<Fizzwick2.Statistics.VenueStats>();
    private Fizzwick2.EventQuests.SeasonalEventStats _sesl = new Fizzwick2.EventQuests.SeasonalEventStats();
    private Fizzwick2.EventQuests.SeasonalEventQuests _seq = new Fizzwick2.EventQuests.SeasonalEventQuests();
    private Fizzwick2.EventQuests.SeasonalEventBoard _seb = new Fizzwick2.EventQuests.SeasonalEventBoard();
    private Fizzwick2.Statistics.OverallStats _oas = new Fizzwick2.Statistics.OverallStats();
}

[Serializable]
public class FW2BestStats {
    private List<Fizzwick2.Statistics.VenueStats> _bpgs = new List<Fizzwick2.Statistics.VenueStats> {
        new Fizzwick2.Statistics.VenueStats(Fizzwick2.Data.VenueEnum.PotionShop, 5),
    };
}

[Serializable]
public class FW2LocalSettings {
#if !OLD_VERSION
    private byte _ora = 1;
#endif
    private byte _bs = 1;
    private byte _un = 0;
    private byte _ha = 1;
    private ushort _bgVol = 80;
    private bool _bgmEnabled = true;
    private ushort _sfxVol = 65;
    private bool _sfxEnabled = false;
    private ushort _diaVol = 100;
    private bool _dialogEnabled = true;
    private bool _blm = true;
    private string _ls = "fr";
    private bool _slgp = true;
    private bool _dsn = true;
    private ushort _sepc = 3;
    private ushort _lvp = 1;
    private ushort _llep = 37;
    private byte _ta = 2;
    private byte _ve = 1;
    private byte _iq = 0;
}

[Serializable]
public class FWPromoItemData {
    private string _pID = "com.quill.starter";
    private string _lsd = "2024-01-05T10:00:00Z";
    private List<string> _pd = new List<string> { "2024-01-05T10:01:00Z" };
}

[Serializable]
public class FW2PromoSetData {
    private string _sID = "starter_set";
    private bool _hS = true;
    private string _lsd = "2024-01-05T10:00:00Z";
    private List<FWPromoItemData> _itms = new List<FWPromoItemData> { new FWPromoItemData() };
    private string _fsd = "2024-01-01T09:00:00Z";
    private int _lsii = 0;
    private List<string> _pd;
}

[Serializable]
public class FW2DailyDealData {
    private int _ct = (int)Fizzwick2.Market.CostType.Gems;
    private int _dct = (int)Fizzwick2.Market.DailyDealContentType.KnownTokensNextLevel;
    private int _ra = 3;
    private int _cv = 40;
    private string _pk = "patron_brom";
    private byte _ic = 1;
}

[Serializable]
public class FW2DailyDealSet {
    private List<FW2DailyDealData> _ddl = new List<FW2DailyDealData> { new FW2DailyDealData() };
    private string _ldud = "2024-01-10T04:00:00Z";
}

[Serializable]
public class FW2MarketSkinData {
    private SkinType _st = SkinType.Worker;
    private string _mk = "worker_pip";
    private string _sk = "pip_summer";
    private ushort _vi = 2;
    private byte _is = 1;
    private Quillbrook.AvatarIndex _ai = Quillbrook.AvatarIndex.Worker1;
    private byte _iu = 0;
    private string _lud = "2024-01-10T04:00:00Z";
}

[Serializable]
public class FW2DailyBundleData {
    private int _dbc = 2;
    private string _dbpi = "com.quill.daily";
    private string _lcd = "2024-01-09T04:00:00Z";
}

[Serializable]
public class FW2Resources {
#if !OLD_VERSION
    private Quillbrook.Util.EncryptedInt[] _coins = { new Quillbrook.Util.EncryptedInt(900, 11), new Quillbrook.Util.EncryptedInt(35, 12) };
#endif
    private Quillbrook.Util.EncryptedInt _gold = new Quillbrook.Util.EncryptedInt(250, 13);
    private Quillbrook.Util.EncryptedInt _cDbl = new Quillbrook.Util.EncryptedInt(1, 14);
    private Quillbrook.Util.EncryptedInt _prem = new Quillbrook.Util.EncryptedInt(1500, 15);
    private Quillbrook.Util.EncryptedInt _luck = new Quillbrook.Util.EncryptedInt(40, 16);
    private Quillbrook.Util.EncryptedInt _mana = new Quillbrook.Util.EncryptedInt(30, 17);
    private Quillbrook.Util.EncryptedInt _pm = new Quillbrook.Util.EncryptedInt(77, 18);
    private string _lmd = "2024-01-10T14:00:00Z";
    private bool _ium = true;
    private int _rtu = 2;
    private float _umd = 3600f;
    private Quillbrook.Util.EncryptedInt _evtT = new Quillbrook.Util.EncryptedInt(9, 19);
    private Quillbrook.Util.EncryptedInt _aec = new Quillbrook.Util.EncryptedInt(120, 20);
    private Quillbrook.Util.EncryptedInt _eat = new Quillbrook.Util.EncryptedInt(4, 21);
    private Quillbrook.Util.EncryptedInt _emd = new Quillbrook.Util.EncryptedInt(2, 22);
    private Quillbrook.Util.EncryptedInt _edc;
    private string _ldd = "2024-01-10T13:00:00Z";
    private EventConstants.SeasonalEventType _lej = EventConstants.SeasonalEventType.Halloween2025;
    private EventConstants.SeasonalEventType _lelj = (EventConstants.SeasonalEventType)99;
    private int _sel = 6;
    private int _ehtp = 1;
    private List<int> _evtC;
    private List<uint> _spcr = new List<uint> { 1, 0, 4294967295U };
    private List<string> _qpp = new List<string> { "pack_halloween" };
    private Dictionary<Fizzwick2.Chests.ChestType, Quillbrook.Util.EncryptedInt> _chest = new Dictionary<Fizzwick2.Chests.ChestType, Quillbrook.Util.EncryptedInt> {
        { Fizzwick2.Chests.ChestType.Wooden, new Quillbrook.Util.EncryptedInt(2, 23) },
        { Fizzwick2.Chests.ChestType.Gold, new Quillbrook.Util.EncryptedInt(1, 24) },
    };
    private List<FW2PromoSetData> _psd = new List<FW2PromoSetData> { new FW2PromoSetData() };
    private FW2DailyDealSet _dds = new FW2DailyDealSet();
    private List<FW2MarketSkinData> _msl = new List<FW2MarketSkinData> { new FW2MarketSkinData() };
    private List<FW2MarketSkinData> _mssl;
    private FW2DailyBundleData _dbd = new FW2DailyBundleData();
}

[Serializable]
public class FW2ResourcesSaveSafe {
    private List<int> _coins;
    private int _gold;
}

[Serializable]
public class DQValue {
    private byte _status;
    private int _value;
    public DQValue(Fizzwick2.Quests.QuestStatus status, int value) { _status = (byte)status; _value = value; }
}

[Serializable]
public struct FW2DailyQuestEntry {
    private ushort _key;
    private int _sts;
    private int _value;
}

[Serializable]
public class FW2DailyQuest {
    private Dictionary<ushort, DQValue> _dqDict = new Dictionary<ushort, DQValue> { { 12, new DQValue(Fizzwick2.Quests.QuestStatus.Claimed, 30) } };
    private Fizzwick2.DailyQuests.DailyStats _cds = new Fizzwick2.DailyQuests.DailyStats();
    private ushort _wp = 45;
    private List<byte> _cs = new List<byte> { 1, 0 };
    private string _ldud = "2024-01-10T04:00:00Z";
    private string _lwud = "2024-01-08T04:00:00Z";
}

[Serializable]
public class FW2DailyValues {
    private ushort _nbri = 3;
    private ushort _nsri = 1;
    private bool _hssm = true;
    private int _dfa = 2;
    private bool _dfr = true;
    private FW2DailyQuest _dqs = new FW2DailyQuest();
    private string _llcd = "2024-01-10T04:00:00Z";
    private string _lscd = "garbled";
    private Dictionary<ushort, ushort> _rapl = new Dictionary<ushort, ushort> { { 0, 5 }, { 2, 10 }, { 11, 0 } };
    private string _lard = "2024-01-10T04:00:00Z";
    private int _dda = 1;
}

[Serializable]
public class FW2SnapshotPlayerInfo {
    private Fizzwick2.Data.LevelExpInfo _lpe = new Fizzwick2.Data.LevelExpInfo(7, 1000, 2000, 1500);
}

[Serializable]
public class FW2SnapshotVenueInfo {
    private Fizzwick2.Data.LevelExpInfo lve = new Fizzwick2.Data.LevelExpInfo(3, 100, 400, 250);
    private ushort _vID = 1;
}

[Serializable]
public class FW2SnapshotVenueMapInfo {
    private ushort _vID = 1;
    private Dictionary<string, ushort> _levelDict = new Dictionary<string, ushort> { { "level_3", 2 } };
}

[Serializable]
public class FW2SnapshotResourcesInfo {
    private int _lvc = 900;
    private int _lvp = 1500;
    private int _lvm = 30;
    private int _lvtickets = 9;
    private int _lvcollect = 120;
    private int _lvpm = 77;
    private int _lvatokens = 4;
}

[Serializable]
public class FW2Snapshot {
    private FW2SnapshotPlayerInfo _lpi = new FW2SnapshotPlayerInfo();
    private FW2SnapshotVenueInfo _lvi;
    private FW2SnapshotVenueMapInfo _lvl = new FW2SnapshotVenueMapInfo();
    private FW2SnapshotResourcesInfo _lri = new FW2SnapshotResourcesInfo();
}

[Serializable]
public class FW2Tutorial {
    private int _onBrd = 14;
    private List<string> _cmptut = new List<string> { "tut_serve", "tut_merge" };
    private List<string> _tutstrt = new List<string> { "tut_serve", "tut_merge", "tut_workers" };
    private List<string> _dia;
}

[Serializable]
public class PlayerData : Quillbrook.PlayFab.PlayFabData {
    [NonSerialized] private object _serializer = "not stored";
    private List<FW2VenueSaveData> _venueDataList = new List<FW2VenueSaveData>();
    private Dictionary<string, FW2PatronSaveData> _patronSaveDict = new Dictionary<string, FW2PatronSaveData>();
    private FW2PlayerInfo _playerInfo = new FW2PlayerInfo();
    private FW2Stats _playerStats = new FW2Stats();
    private FW2BestStats _playerBestStats = new FW2BestStats();
    private FW2LocalSettings _localSettings = new FW2LocalSettings();
    private FW2Resources _resources = new FW2Resources();
    private FW2DailyValues _dvs = new FW2DailyValues();
    private FW2Snapshot _ssi = new FW2Snapshot();
    private FW2Tutorial _tut = new FW2Tutorial();

    public List<FW2VenueSaveData> Venues { get { return _venueDataList; } set { _venueDataList = value; } }
    public Dictionary<string, FW2PatronSaveData> Patrons { get { return _patronSaveDict; } set { _patronSaveDict = value; } }
}
}

public static class WriteLegacyFixtures {
    static readonly DateTime Timestamp = new DateTime(2024, 1, 10, 15, 30, 0, DateTimeKind.Local);
    static readonly DateTime Created = new DateTime(2021, 3, 4, 5, 6, 7, DateTimeKind.Utc);

    static Fizzwick2.PlayerData Player() {
        var player = new Fizzwick2.PlayerData();
        player.SetSaveData("3.2.1", "12", Timestamp, Created);
        player.SetAccount("A1B2C3D4E5", "10001", null, "g-778", 42, true);
        player.Venues.Add(new Fizzwick2.FW2VenueSaveData(0, 4, 52000));
        player.Venues.Add(new Fizzwick2.FW2VenueSaveData(1, 2, 900));
        var broms = new List<string> { "brom_winter" };
        player.Patrons.Add("patron_brom", new Fizzwick2.FW2PatronSaveData("patron_brom", 3, 12, broms, "brom_winter"));
        player.Patrons.Add("patron_ysolde", new Fizzwick2.FW2PatronSaveData("patron_ysolde", 0, 2, new List<string> { "ysolde_gala" }, null));
        player.Patrons.Add("patron_tam", new Fizzwick2.FW2PatronSaveData("patron_tam", 0, 0, null, null));
        return player;
    }

    static void Write(string folder, string name, object graph) {
        using (var file = File.Create(Path.Combine(folder, name))) {
            new BinaryFormatter().Serialize(file, graph);
        }
    }

    public static void Main(string[] arguments) {
        string folder = arguments.Length > 0 ? arguments[0] : ".";
#if OLD_VERSION
        Write(folder, "old.dat", Player());
#else
        Write(folder, "full.dat", Player());

        // One patron under two keys, and one skin list in two patrons: the stream writes each once.
        var shared = Player();
        var brom = shared.Patrons["patron_brom"];
        shared.Patrons.Add("patron_brom_again", brom);
        var skins = new List<string> { "common_hat" };
        shared.Patrons["patron_ysolde"] = new Fizzwick2.FW2PatronSaveData("patron_ysolde", 1, 0, skins, null);
        shared.Patrons["patron_tam"] = new Fizzwick2.FW2PatronSaveData("patron_tam", 1, 0, skins, null);
        Write(folder, "shared.dat", shared);

        // Storage longer than the size: a list grown to 16 and cut to three, and one emptied; a dictionary emptied.
        var lists = Player();
        var venues = new List<Fizzwick2.FW2VenueSaveData>(16);
        venues.Add(new Fizzwick2.FW2VenueSaveData(2, 1, 0));
        venues.Add(new Fizzwick2.FW2VenueSaveData(3, 1, 0));
        venues.Add(new Fizzwick2.FW2VenueSaveData(4, 1, 0));
        lists.Venues = venues;
        var emptied = new Dictionary<string, Fizzwick2.FW2PatronSaveData>(lists.Patrons);
        emptied.Clear();
        lists.Patrons = emptied;
        Write(folder, "lists.dat", lists);

        // Every kind of date-time, and the two ends of the range.
        var unmarked = Player();
        unmarked.SetSaveData("1.0", "1", new DateTime(2019, 5, 1, 4, 0, 0, DateTimeKind.Unspecified), DateTime.MinValue);
        Write(folder, "unmarked-dates.dat", unmarked);
        var extremes = Player();
        extremes.SetSaveData("1.0", "1", DateTime.MaxValue, new DateTime(1, 1, 1, 0, 0, 1, DateTimeKind.Utc));
        Write(folder, "extreme-dates.dat", extremes);

        // No venues and no patrons at all.
        var absent = Player();
        absent.Venues = null;
        absent.Patrons = null;
        Write(folder, "absent.dat", absent);
#endif
    }
}
