// Built-in build information, default dictionary and start-up form templates.
#include "game/core/entry/BuiltinDataComponent.h"

#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabLibrary.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/JsonMapperHelper.h"
#include "game/core/forms/ConfirmForm_Russian.h"
#include "game/core/forms/UpdateResourceForm_Russian.h"

namespace QV::Main {
namespace {

// No server addresses are built in: the version check runs only when a game server is configured.
constexpr std::string_view kBuildInfo =
    R"({"mGameVersion":"1.0.0","mInternalGameVersion":1,"mNewVersion":"1.0.0",
"mResourceVersionName":"","mCheckVersionUrl":"","mCheckVersionIosUrl":"","mCheckVersionAndroidUrl":"",
"mStandaloneAppUrl":"","mIosAppUrl":"","mStronger":0,"mShenhe":0,"mAndroidAppUrl":""})";

// InitBuildInfo parses this text into mVersionInfo; it travels there in
// mAndroidBuildInfoTextAsset, despite that field's name. InternalGameVersion is a quoted string
// while InternalResourceVersion is a bare number, so keep each value's JSON type when editing. The
// line breaks sit between members, where JSON allows white space; inside a quoted value a raw
// break would make the JSON invalid. The plain raw-string delimiter is enough only while no value
// ends with a closing parenthesis right before its quote, because that pair would end the literal.
constexpr std::string_view kVersionInfo = R"({"ForceGameUpdate":false,"LatestGameVersion":"1.0.0",
"InternalGameVersion":"1","InternalResourceVersion":1,"GameUpdateUrl":"","GameUpdateTestUrl":"",
"VersionListLength":0,"VersionListHashCode":0,"VersionListZipLength":0,"VersionListZipHashCode":0})";

// The start-up texts are built in as Chinese; these are their forms in the settings' other languages, and the
// update progress line used until the dictionary "Default" (with "UpdateResource.Tips") is loaded.
constexpr std::string_view kDefaultDictionary = R"json([
{"Language":"English",
 "Builtin.NetworkFailed":"Could not connect. Please check your network connection.",
 "Builtin.BuildInfoFailed":"Network error: could not get the update settings.",
 "Builtin.VersionFailed":"Network error: could not get the resource settings.",
 "Builtin.VersionListFailed":"Network error: could not get the resource list.",
 "Builtin.ForceUpdate":"A new version is available. Please download it to keep playing.",
 "Builtin.LargeUpdate":"A new version was found.\nPlease update for a smoother game.",
 "Builtin.PoorNetwork":"The network is poor.",
 "Builtin.LoadFailed":"Some game files could not be loaded.",
 "Builtin.Retry":"Retry",
 "Builtin.Cancel":"Cancel",
 "Builtin.Go":"Download",
 "Builtin.Quit":"Quit",
 "Builtin.Update":"Update",
 "Builtin.TipBuildInfo":"Getting the update settings",
 "Builtin.TipResourceFile":"Getting the resource list",
 "Builtin.TipCheckResource":"Checking the resource list",
 "Builtin.TipUpdateResource":"Updating resources",
 "Builtin.TipLoadResource":"Loading. This uses no mobile data.",
 "Builtin.UpdateTips":"Downloading {0}/{1}: {2} of {3} ({5}/s)"},
{"Language":"ChineseTraditional",
 "Builtin.NetworkFailed":"連線失敗，請檢查網路連線",
 "Builtin.BuildInfoFailed":"網路錯誤，取得更新設定失敗",
 "Builtin.VersionFailed":"網路錯誤，取得資源設定失敗",
 "Builtin.VersionListFailed":"網路錯誤，取得資源列表失敗",
 "Builtin.ForceUpdate":"遊戲有更新，請前往下載新版本",
 "Builtin.LargeUpdate":"偵測到新版本\n請更新後進行遊戲，以獲得更流暢的體驗。",
 "Builtin.PoorNetwork":"網路狀態不佳",
 "Builtin.LoadFailed":"遊戲資源載入失敗",
 "Builtin.Retry":"重試",
 "Builtin.Cancel":"取消",
 "Builtin.Go":"前往",
 "Builtin.Quit":"退出",
 "Builtin.Update":"更新",
 "Builtin.TipBuildInfo":"取得更新設定",
 "Builtin.TipResourceFile":"取得資源列表",
 "Builtin.TipCheckResource":"檢查資源列表",
 "Builtin.TipUpdateResource":"更新資源",
 "Builtin.TipLoadResource":"資源載入中，此過程不消耗流量",
 "Builtin.UpdateTips":"正在更新 {0}/{1}：{2} / {3}（{5}/s）"},
{"Language":"PortugueseBrazil",
 "Builtin.NetworkFailed":"Não foi possível conectar. Verifique sua conexão de rede.",
 "Builtin.BuildInfoFailed":"Erro de rede: não foi possível obter as configurações de atualização.",
 "Builtin.VersionFailed":"Erro de rede: não foi possível obter as configurações de recursos.",
 "Builtin.VersionListFailed":"Erro de rede: não foi possível obter a lista de recursos.",
 "Builtin.ForceUpdate":"Há uma nova versão. Baixe-a para continuar jogando.",
 "Builtin.LargeUpdate":"Encontramos uma nova versão.\nAtualize para jogar melhor.",
 "Builtin.PoorNetwork":"A rede está fraca.",
 "Builtin.LoadFailed":"Não foi possível carregar alguns arquivos do jogo.",
 "Builtin.Retry":"Tentar de novo",
 "Builtin.Cancel":"Cancelar",
 "Builtin.Go":"Baixar",
 "Builtin.Quit":"Sair",
 "Builtin.Update":"Atualizar",
 "Builtin.TipBuildInfo":"Obtendo as configurações de atualização",
 "Builtin.TipResourceFile":"Obtendo a lista de recursos",
 "Builtin.TipCheckResource":"Verificando a lista de recursos",
 "Builtin.TipUpdateResource":"Atualizando recursos",
 "Builtin.TipLoadResource":"Carregando. Isso não usa dados móveis.",
 "Builtin.UpdateTips":"Baixando {0}/{1}: {2} de {3} ({5}/s)"},
{"Language":"Indonesian",
 "Builtin.NetworkFailed":"Tidak bisa terhubung. Periksa koneksi jaringanmu.",
 "Builtin.BuildInfoFailed":"Galat jaringan: gagal mengambil pengaturan pembaruan.",
 "Builtin.VersionFailed":"Galat jaringan: gagal mengambil pengaturan sumber daya.",
 "Builtin.VersionListFailed":"Galat jaringan: gagal mengambil daftar sumber daya.",
 "Builtin.ForceUpdate":"Ada versi baru. Unduh untuk terus bermain.",
 "Builtin.LargeUpdate":"Versi baru ditemukan.\nPerbarui agar game lebih lancar.",
 "Builtin.PoorNetwork":"Jaringan sedang lemah.",
 "Builtin.LoadFailed":"Beberapa file game gagal dimuat.",
 "Builtin.Retry":"Coba lagi",
 "Builtin.Cancel":"Batal",
 "Builtin.Go":"Unduh",
 "Builtin.Quit":"Keluar",
 "Builtin.Update":"Perbarui",
 "Builtin.TipBuildInfo":"Mengambil pengaturan pembaruan",
 "Builtin.TipResourceFile":"Mengambil daftar sumber daya",
 "Builtin.TipCheckResource":"Memeriksa daftar sumber daya",
 "Builtin.TipUpdateResource":"Memperbarui sumber daya",
 "Builtin.TipLoadResource":"Memuat. Ini tidak memakai data seluler.",
 "Builtin.UpdateTips":"Mengunduh {0}/{1}: {2} dari {3} ({5}/d)"},
{"Language":"Japanese",
 "Builtin.NetworkFailed":"接続できません。ネットワーク接続を確認してください。",
 "Builtin.BuildInfoFailed":"ネットワークエラー：更新設定を取得できませんでした。",
 "Builtin.VersionFailed":"ネットワークエラー：リソース設定を取得できませんでした。",
 "Builtin.VersionListFailed":"ネットワークエラー：リソース一覧を取得できませんでした。",
 "Builtin.ForceUpdate":"新しいバージョンがあります。ダウンロードして遊んでください。",
 "Builtin.LargeUpdate":"新しいバージョンが見つかりました。\n快適に遊ぶために更新してください。",
 "Builtin.PoorNetwork":"ネットワークが不安定です。",
 "Builtin.LoadFailed":"一部のゲームファイルを読み込めませんでした。",
 "Builtin.Retry":"再試行",
 "Builtin.Cancel":"キャンセル",
 "Builtin.Go":"ダウンロード",
 "Builtin.Quit":"終了",
 "Builtin.Update":"更新",
 "Builtin.TipBuildInfo":"更新設定を取得中",
 "Builtin.TipResourceFile":"リソース一覧を取得中",
 "Builtin.TipCheckResource":"リソース一覧を確認中",
 "Builtin.TipUpdateResource":"リソースを更新中",
 "Builtin.TipLoadResource":"読み込み中。モバイルデータは使いません。",
 "Builtin.UpdateTips":"ダウンロード中 {0}/{1}：{2} / {3}（{5}/s）"},
{"Language":"Korean",
 "Builtin.NetworkFailed":"연결할 수 없습니다. 네트워크 연결을 확인하세요.",
 "Builtin.BuildInfoFailed":"네트워크 오류: 업데이트 설정을 가져오지 못했습니다.",
 "Builtin.VersionFailed":"네트워크 오류: 리소스 설정을 가져오지 못했습니다.",
 "Builtin.VersionListFailed":"네트워크 오류: 리소스 목록을 가져오지 못했습니다.",
 "Builtin.ForceUpdate":"새 버전이 있습니다. 다운로드하고 계속 플레이하세요.",
 "Builtin.LargeUpdate":"새 버전을 찾았습니다.\n원활한 플레이를 위해 업데이트하세요.",
 "Builtin.PoorNetwork":"네트워크 상태가 좋지 않습니다.",
 "Builtin.LoadFailed":"일부 게임 파일을 불러오지 못했습니다.",
 "Builtin.Retry":"다시 시도",
 "Builtin.Cancel":"취소",
 "Builtin.Go":"다운로드",
 "Builtin.Quit":"종료",
 "Builtin.Update":"업데이트",
 "Builtin.TipBuildInfo":"업데이트 설정을 가져오는 중",
 "Builtin.TipResourceFile":"리소스 목록을 가져오는 중",
 "Builtin.TipCheckResource":"리소스 목록을 확인하는 중",
 "Builtin.TipUpdateResource":"리소스를 업데이트하는 중",
 "Builtin.TipLoadResource":"불러오는 중. 모바일 데이터를 쓰지 않습니다.",
 "Builtin.UpdateTips":"다운로드 중 {0}/{1}: {2} / {3} ({5}/s)"},
{"Language":"Vietnamese",
 "Builtin.NetworkFailed":"Không thể kết nối. Hãy kiểm tra kết nối mạng.",
 "Builtin.BuildInfoFailed":"Lỗi mạng: không lấy được cài đặt cập nhật.",
 "Builtin.VersionFailed":"Lỗi mạng: không lấy được cài đặt tài nguyên.",
 "Builtin.VersionListFailed":"Lỗi mạng: không lấy được danh sách tài nguyên.",
 "Builtin.ForceUpdate":"Đã có phiên bản mới. Hãy tải về để tiếp tục chơi.",
 "Builtin.LargeUpdate":"Đã tìm thấy phiên bản mới.\nHãy cập nhật để chơi mượt hơn.",
 "Builtin.PoorNetwork":"Mạng đang yếu.",
 "Builtin.LoadFailed":"Không tải được một số tệp của trò chơi.",
 "Builtin.Retry":"Thử lại",
 "Builtin.Cancel":"Hủy",
 "Builtin.Go":"Tải về",
 "Builtin.Quit":"Thoát",
 "Builtin.Update":"Cập nhật",
 "Builtin.TipBuildInfo":"Đang lấy cài đặt cập nhật",
 "Builtin.TipResourceFile":"Đang lấy danh sách tài nguyên",
 "Builtin.TipCheckResource":"Đang kiểm tra danh sách tài nguyên",
 "Builtin.TipUpdateResource":"Đang cập nhật tài nguyên",
 "Builtin.TipLoadResource":"Đang tải. Không dùng dữ liệu di động.",
 "Builtin.UpdateTips":"Đang tải {0}/{1}: {2} / {3} ({5}/s)"},
{"Language":"Russian",
 "Builtin.NetworkFailed":"Не удалось подключиться. Проверьте подключение к сети.",
 "Builtin.BuildInfoFailed":"Ошибка сети: не удалось получить настройки обновления.",
 "Builtin.VersionFailed":"Ошибка сети: не удалось получить настройки ресурсов.",
 "Builtin.VersionListFailed":"Ошибка сети: не удалось получить список ресурсов.",
 "Builtin.ForceUpdate":"Вышла новая версия. Скачайте её, чтобы играть дальше.",
 "Builtin.LargeUpdate":"Найдена новая версия.\nОбновитесь, чтобы игра шла плавнее.",
 "Builtin.PoorNetwork":"Слабое подключение к сети.",
 "Builtin.LoadFailed":"Не удалось загрузить некоторые файлы игры.",
 "Builtin.Retry":"Повторить",
 "Builtin.Cancel":"Отмена",
 "Builtin.Go":"Скачать",
 "Builtin.Quit":"Выйти",
 "Builtin.Update":"Обновить",
 "Builtin.TipBuildInfo":"Получение настроек обновления",
 "Builtin.TipResourceFile":"Получение списка ресурсов",
 "Builtin.TipCheckResource":"Проверка списка ресурсов",
 "Builtin.TipUpdateResource":"Обновление ресурсов",
 "Builtin.TipLoadResource":"Загрузка. Мобильный трафик не расходуется.",
 "Builtin.UpdateTips":"Загрузка {0}/{1}: {2} из {3} ({5}/с)"},
{"Language":"Hausa",
 "Builtin.NetworkFailed":"Ba a iya haɗawa ba. Duba haɗin intanet ɗinka.",
 "Builtin.BuildInfoFailed":"Kuskuren intanet: ba a sami saitunan sabuntawa ba.",
 "Builtin.VersionFailed":"Kuskuren intanet: ba a sami saitunan albarkatu ba.",
 "Builtin.VersionListFailed":"Kuskuren intanet: ba a sami jerin albarkatu ba.",
 "Builtin.ForceUpdate":"Akwai sabon sigar wasa. Sauke shi don ci gaba da wasa.",
 "Builtin.LargeUpdate":"An sami sabon sigar wasa.\nSabunta don wasa mai sauƙi.",
 "Builtin.PoorNetwork":"Intanet ba shi da ƙarfi.",
 "Builtin.LoadFailed":"Ba a iya loda wasu fayilolin wasa ba.",
 "Builtin.Retry":"Sake gwadawa",
 "Builtin.Cancel":"Soke",
 "Builtin.Go":"Sauke",
 "Builtin.Quit":"Fita",
 "Builtin.Update":"Sabunta",
 "Builtin.TipBuildInfo":"Ana samo saitunan sabuntawa",
 "Builtin.TipResourceFile":"Ana samo jerin albarkatu",
 "Builtin.TipCheckResource":"Ana duba jerin albarkatu",
 "Builtin.TipUpdateResource":"Ana sabunta albarkatu",
 "Builtin.TipLoadResource":"Ana lodawa. Ba ya amfani da data.",
 "Builtin.UpdateTips":"Ana saukewa {0}/{1}: {2} cikin {3} ({5}/s)"},
{"Language":"Urdu",
 "Builtin.NetworkFailed":"رابطہ نہیں ہو سکا۔ اپنا نیٹ ورک کنکشن چیک کریں۔",
 "Builtin.BuildInfoFailed":"نیٹ ورک کی خرابی: اپ ڈیٹ کی ترتیبات نہیں ملیں۔",
 "Builtin.VersionFailed":"نیٹ ورک کی خرابی: ریسورس کی ترتیبات نہیں ملیں۔",
 "Builtin.VersionListFailed":"نیٹ ورک کی خرابی: ریسورس کی فہرست نہیں ملی۔",
 "Builtin.ForceUpdate":"نیا ورژن دستیاب ہے۔ کھیلتے رہنے کے لیے اسے ڈاؤن لوڈ کریں۔",
 "Builtin.LargeUpdate":"نیا ورژن ملا ہے۔\nبہتر کھیل کے لیے اپ ڈیٹ کریں۔",
 "Builtin.PoorNetwork":"نیٹ ورک کمزور ہے۔",
 "Builtin.LoadFailed":"گیم کی کچھ فائلیں لوڈ نہیں ہو سکیں۔",
 "Builtin.Retry":"دوبارہ کوشش",
 "Builtin.Cancel":"منسوخ",
 "Builtin.Go":"ڈاؤن لوڈ",
 "Builtin.Quit":"باہر نکلیں",
 "Builtin.Update":"اپ ڈیٹ",
 "Builtin.TipBuildInfo":"اپ ڈیٹ کی ترتیبات لی جا رہی ہیں",
 "Builtin.TipResourceFile":"ریسورس کی فہرست لی جا رہی ہے",
 "Builtin.TipCheckResource":"ریسورس کی فہرست چیک ہو رہی ہے",
 "Builtin.TipUpdateResource":"ریسورس اپ ڈیٹ ہو رہے ہیں",
 "Builtin.TipLoadResource":"لوڈ ہو رہا ہے۔ اس میں موبائل ڈیٹا استعمال نہیں ہوتا۔",
 "Builtin.UpdateTips":"ڈاؤن لوڈ {0}/{1}: {2} از {3} ({5}/s)"},
{"Language":"Filipino",
 "Builtin.NetworkFailed":"Hindi makakonekta. Tingnan ang koneksyon mo sa network.",
 "Builtin.BuildInfoFailed":"Error sa network: hindi makuha ang settings ng update.",
 "Builtin.VersionFailed":"Error sa network: hindi makuha ang settings ng resources.",
 "Builtin.VersionListFailed":"Error sa network: hindi makuha ang listahan ng resources.",
 "Builtin.ForceUpdate":"May bagong bersyon. I-download ito para makapaglaro pa.",
 "Builtin.LargeUpdate":"May nakitang bagong bersyon.\nMag-update para mas maayos ang laro.",
 "Builtin.PoorNetwork":"Mahina ang network.",
 "Builtin.LoadFailed":"May mga file ng laro na hindi na-load.",
 "Builtin.Retry":"Subukang muli",
 "Builtin.Cancel":"Kanselahin",
 "Builtin.Go":"I-download",
 "Builtin.Quit":"Lumabas",
 "Builtin.Update":"I-update",
 "Builtin.TipBuildInfo":"Kinukuha ang settings ng update",
 "Builtin.TipResourceFile":"Kinukuha ang listahan ng resources",
 "Builtin.TipCheckResource":"Sinusuri ang listahan ng resources",
 "Builtin.TipUpdateResource":"Ina-update ang resources",
 "Builtin.TipLoadResource":"Naglo-load. Hindi ito gumagamit ng mobile data.",
 "Builtin.UpdateTips":"Dina-download {0}/{1}: {2} sa {3} ({5}/s)"},
{"Language":"Kiswahili",
 "Builtin.NetworkFailed":"Imeshindwa kuunganisha. Angalia muunganisho wako wa mtandao.",
 "Builtin.BuildInfoFailed":"Hitilafu ya mtandao: imeshindwa kupata mipangilio ya masasisho.",
 "Builtin.VersionFailed":"Hitilafu ya mtandao: imeshindwa kupata mipangilio ya rasilimali.",
 "Builtin.VersionListFailed":"Hitilafu ya mtandao: imeshindwa kupata orodha ya rasilimali.",
 "Builtin.ForceUpdate":"Toleo jipya lipo. Lipakue ili uendelee kucheza.",
 "Builtin.LargeUpdate":"Toleo jipya limepatikana.\nSasisha ili mchezo uende vizuri.",
 "Builtin.PoorNetwork":"Mtandao ni dhaifu.",
 "Builtin.LoadFailed":"Baadhi ya faili za mchezo hazikupakiwa.",
 "Builtin.Retry":"Jaribu tena",
 "Builtin.Cancel":"Ghairi",
 "Builtin.Go":"Pakua",
 "Builtin.Quit":"Toka",
 "Builtin.Update":"Sasisha",
 "Builtin.TipBuildInfo":"Inapata mipangilio ya masasisho",
 "Builtin.TipResourceFile":"Inapata orodha ya rasilimali",
 "Builtin.TipCheckResource":"Inakagua orodha ya rasilimali",
 "Builtin.TipUpdateResource":"Inasasisha rasilimali",
 "Builtin.TipLoadResource":"Inapakia. Haitumii data ya simu.",
 "Builtin.UpdateTips":"Inapakua {0}/{1}: {2} kati ya {3} ({5}/s)"},
{"Language":"Bengali",
 "Builtin.NetworkFailed":"সংযোগ করা যায়নি। নেটওয়ার্ক সংযোগ দেখুন।",
 "Builtin.BuildInfoFailed":"নেটওয়ার্ক ত্রুটি: আপডেটের সেটিংস পাওয়া যায়নি।",
 "Builtin.VersionFailed":"নেটওয়ার্ক ত্রুটি: রিসোর্সের সেটিংস পাওয়া যায়নি।",
 "Builtin.VersionListFailed":"নেটওয়ার্ক ত্রুটি: রিসোর্সের তালিকা পাওয়া যায়নি।",
 "Builtin.ForceUpdate":"নতুন সংস্করণ এসেছে। খেলা চালাতে ডাউনলোড করুন।",
 "Builtin.LargeUpdate":"নতুন সংস্করণ পাওয়া গেছে।\nমসৃণ খেলার জন্য আপডেট করুন।",
 "Builtin.PoorNetwork":"নেটওয়ার্ক দুর্বল।",
 "Builtin.LoadFailed":"গেমের কিছু ফাইল লোড করা যায়নি।",
 "Builtin.Retry":"আবার চেষ্টা",
 "Builtin.Cancel":"বাতিল",
 "Builtin.Go":"ডাউনলোড",
 "Builtin.Quit":"বের হন",
 "Builtin.Update":"আপডেট",
 "Builtin.TipBuildInfo":"আপডেটের সেটিংস আনা হচ্ছে",
 "Builtin.TipResourceFile":"রিসোর্সের তালিকা আনা হচ্ছে",
 "Builtin.TipCheckResource":"রিসোর্সের তালিকা দেখা হচ্ছে",
 "Builtin.TipUpdateResource":"রিসোর্স আপডেট হচ্ছে",
 "Builtin.TipLoadResource":"লোড হচ্ছে। মোবাইল ডেটা লাগে না।",
 "Builtin.UpdateTips":"ডাউনলোড হচ্ছে {0}/{1}: {2} / {3} ({5}/s)"},
{"Language":"Arabic",
 "Builtin.NetworkFailed":"تعذّر الاتصال. تحقق من اتصال الشبكة.",
 "Builtin.BuildInfoFailed":"خطأ في الشبكة: تعذّر جلب إعدادات التحديث.",
 "Builtin.VersionFailed":"خطأ في الشبكة: تعذّر جلب إعدادات الموارد.",
 "Builtin.VersionListFailed":"خطأ في الشبكة: تعذّر جلب قائمة الموارد.",
 "Builtin.ForceUpdate":"يتوفر إصدار جديد. نزّله لتواصل اللعب.",
 "Builtin.LargeUpdate":"عُثر على إصدار جديد.\nحدّث اللعبة للعب بسلاسة أكبر.",
 "Builtin.PoorNetwork":"الشبكة ضعيفة.",
 "Builtin.LoadFailed":"تعذّر تحميل بعض ملفات اللعبة.",
 "Builtin.Retry":"إعادة المحاولة",
 "Builtin.Cancel":"إلغاء",
 "Builtin.Go":"تنزيل",
 "Builtin.Quit":"خروج",
 "Builtin.Update":"تحديث",
 "Builtin.TipBuildInfo":"جارٍ جلب إعدادات التحديث",
 "Builtin.TipResourceFile":"جارٍ جلب قائمة الموارد",
 "Builtin.TipCheckResource":"جارٍ فحص قائمة الموارد",
 "Builtin.TipUpdateResource":"جارٍ تحديث الموارد",
 "Builtin.TipLoadResource":"جارٍ التحميل. لا يستهلك بيانات الجوال.",
 "Builtin.UpdateTips":"جارٍ التنزيل {0}/{1}: {2} من {3} ({5}/s)"},
{"Language":"French",
 "Builtin.NetworkFailed":"Connexion impossible. Vérifie ta connexion réseau.",
 "Builtin.BuildInfoFailed":"Erreur réseau : impossible d'obtenir les réglages de mise à jour.",
 "Builtin.VersionFailed":"Erreur réseau : impossible d'obtenir les réglages des ressources.",
 "Builtin.VersionListFailed":"Erreur réseau : impossible d'obtenir la liste des ressources.",
 "Builtin.ForceUpdate":"Une nouvelle version est disponible. Télécharge-la pour continuer à jouer.",
 "Builtin.LargeUpdate":"Une nouvelle version a été trouvée.\nMets à jour pour un jeu plus fluide.",
 "Builtin.PoorNetwork":"Le réseau est faible.",
 "Builtin.LoadFailed":"Certains fichiers du jeu n'ont pas pu être chargés.",
 "Builtin.Retry":"Réessayer",
 "Builtin.Cancel":"Annuler",
 "Builtin.Go":"Télécharger",
 "Builtin.Quit":"Quitter",
 "Builtin.Update":"Mettre à jour",
 "Builtin.TipBuildInfo":"Obtention des réglages de mise à jour",
 "Builtin.TipResourceFile":"Obtention de la liste des ressources",
 "Builtin.TipCheckResource":"Vérification de la liste des ressources",
 "Builtin.TipUpdateResource":"Mise à jour des ressources",
 "Builtin.TipLoadResource":"Chargement. Aucune donnée mobile utilisée.",
 "Builtin.UpdateTips":"Téléchargement {0}/{1} : {2} sur {3} ({5}/s)"},
{"Language":"Spanish",
 "Builtin.NetworkFailed":"No se pudo conectar. Revisa tu conexión de red.",
 "Builtin.BuildInfoFailed":"Error de red: no se pudieron obtener los ajustes de actualización.",
 "Builtin.VersionFailed":"Error de red: no se pudieron obtener los ajustes de recursos.",
 "Builtin.VersionListFailed":"Error de red: no se pudo obtener la lista de recursos.",
 "Builtin.ForceUpdate":"Hay una nueva versión. Descárgala para seguir jugando.",
 "Builtin.LargeUpdate":"Se encontró una nueva versión.\nActualiza para jugar con más fluidez.",
 "Builtin.PoorNetwork":"La red es débil.",
 "Builtin.LoadFailed":"No se pudieron cargar algunos archivos del juego.",
 "Builtin.Retry":"Reintentar",
 "Builtin.Cancel":"Cancelar",
 "Builtin.Go":"Descargar",
 "Builtin.Quit":"Salir",
 "Builtin.Update":"Actualizar",
 "Builtin.TipBuildInfo":"Obteniendo los ajustes de actualización",
 "Builtin.TipResourceFile":"Obteniendo la lista de recursos",
 "Builtin.TipCheckResource":"Revisando la lista de recursos",
 "Builtin.TipUpdateResource":"Actualizando recursos",
 "Builtin.TipLoadResource":"Cargando. No usa datos móviles.",
 "Builtin.UpdateTips":"Descargando {0}/{1}: {2} de {3} ({5}/s)"},
{"Language":"ChineseSimplified",
 "Builtin.UpdateTips":"正在更新 {0}/{1}：{2} / {3}（{5}/s）"}
])json";

}  // namespace

// Gives the built-in text itself, not the current content of m_BuildInfoTextAsset, so a change to
// that field does not show here. The view points into a string literal, which lives as long as the
// program, so a caller may keep it without copying.
std::string_view BuiltinDataComponent::DefaultBuildInfoText() {
    return kBuildInfo;
}
// Gives the built-in dictionary as a JSON array with one object per language, chosen by its
// "Language" value. The keys are the same in each object except ChineseSimplified, which carries
// only "Builtin.UpdateTips", so a new start-up key has to be added to each of the other objects.
// The progress texts use the placeholders {0} to {3} and {5} but not {4}; whoever formats them
// must keep the argument positions, since closing the gap would put a wrong value in front of
// "/s".
std::string_view BuiltinDataComponent::DefaultDictionaryText() {
    // This literal needs its own "json" delimiter: the English progress text ends in "/s)"
    // followed by a quote, which would close a plain raw string in the middle of the array. Being
    // raw, it also keeps the "\n" in the "Builtin.LargeUpdate" texts as two characters, and the
    // JSON parser turns them into a line break.
    return kDefaultDictionary;
}

// Only hands the three built-in texts to their fields; nothing is parsed yet. m_BuildInfo and
// mVersionInfo get their values from InitBuildInfo, and the localization component gets its texts
// from InitDefaultDictionary, so both must be called before anything relies on those results. The
// two calls do not depend on each other: neither reads a field that the other writes.
BuiltinDataComponent::BuiltinDataComponent()
    : m_BuildInfoTextAsset(kBuildInfo),
      m_DefaultDictionaryTextAsset(kDefaultDictionary),
      mAndroidBuildInfoTextAsset(kVersionInfo) {}

// Parses two texts in a fixed order, the build information into m_BuildInfo and then the version
// information into mVersionInfo. The second step runs only when the first succeeds. Nothing is
// returned and problems are only logged, so a caller has to test both fields before using them. A
// further call parses the texts again and replaces the earlier results.
void BuiltinDataComponent::InitBuildInfo() {
    // An empty text counts as "nothing supplied" and is logged as information, not as a warning.
    // Both result fields then keep whatever they held before the call, and the version text is not
    // looked at either, even if it is filled.
    if (m_BuildInfoTextAsset.empty()) {
        engine::Log::Info("Build info can not be found or empty.");
        return;
    }
    // The result is stored before it is tested, so text that cannot be parsed also replaces a good
    // value from an earlier call with an empty one.
    m_BuildInfo = JsonMapperHelper::ToObject<BuildInfo>(m_BuildInfoTextAsset);
    if (!m_BuildInfo) {
        engine::Log::Warning("Parse build info failure.");
        // Leaving here means mVersionInfo is not refreshed: after a repeated call it can still
        // hold the result of an earlier one while m_BuildInfo is empty.
        return;
    }
    // There is no check for an empty text as there is for the build information; an empty version
    // text goes straight to Parse, and what comes back is judged by the test below.
    mVersionInfo = VersionInfo::Parse(mAndroidBuildInfoTextAsset);
    // The message is the same as for the build information above, so the log alone does not tell
    // which text failed. The fields do: if m_BuildInfo is set and mVersionInfo is empty, it was
    // the version text. m_BuildInfo stays valid in that case, so code that needs only the build
    // information can go on.
    if (!mVersionInfo) engine::Log::Warning("Parse build info failure.");
}

// Passes the built-in dictionary to the localization component, which makes the start-up texts
// available before any dictionary file is loaded. This class keeps no parsed copy and no flag for
// success; a failure shows only in the log.
void BuiltinDataComponent::InitDefaultDictionary() {
    if (m_DefaultDictionaryTextAsset.empty()) {
        // An empty text is treated as an absent dictionary, so the localization component is not
        // even asked for and its present entries stay as they are.
        engine::Log::Info("Default dictionary can not be found or empty.");
        return;
    }
    // Looked up at the time of the call and not stored, so the component must already be available
    // from GameEntryBase when this runs. There is no later retry: if it comes up afterwards, this
    // method has to be called again.
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    // The null test has to stand first, as the short circuit is what keeps ParseData from being
    // called through a null pointer. A missing component and a text that ParseData refuses give
    // the same warning, so when it appears, check the start-up order as well as the JSON.
    if (localization == nullptr || !localization->ParseData(m_DefaultDictionaryTextAsset)) {
        engine::Log::Warning("Parse default dictionary failure.");
    }
}

// Loads the two form templates that CreateUpdateResourceForm and CreateConfirmForm copy from, so
// it has to run before either of them. It can be called again with another root; both members are
// then overwritten, also with null when a load fails.
bool BuiltinDataComponentGame::LoadTemplates(const std::string& assetRoot) {
    // The library exists only during this call, while the templates are used long after it.
    // Whatever Load returns therefore has to stay usable without the library, which matters if the
    // way templates are held is changed.
    engine::PrefabLibrary library(assetRoot);
    m_UpdateResourceFormTemplate = library.Load(kUpdateResourceFormPath);
    // Loaded even when the update form failed, so one missing prefab does not take the other form
    // with it. If only the update form is missing, the method returns false, yet CreateConfirmForm
    // still has its template.
    m_ConfirmFormTemplate = library.Load(kConfirmFormPath);
    // True needs both templates. False does not say which one is missing; the create method of the
    // missing form logs that when it is called.
    return m_UpdateResourceFormTemplate != nullptr && m_ConfirmFormTemplate != nullptr;
}

// Builds a new update form from the loaded template: it instantiates the template, then attaches
// the form's behaviour to the copy. Nothing is cached, so two calls give two separate forms, and
// the method can stay const because only the copy is changed. The caller must test the result for
// null.
UpdateResourceForm_Russian* BuiltinDataComponentGame::CreateUpdateResourceForm() const {
    // Reached when LoadTemplates has not run or could not load this prefab. It is logged as an
    // error because without the template no update form can be shown.
    if (m_UpdateResourceFormTemplate == nullptr) {
        engine::Log::Error("The update form template is missing.");
        return nullptr;
    }
    engine::GameObject* copy = m_UpdateResourceFormTemplate->Instantiate();
    // This second null case is not logged here, so a null result without the "template is missing"
    // message means that instantiating failed, not loading.
    if (copy == nullptr) return nullptr;
    // The component is added to the copy and not to the template, so the template stays a plain
    // prefab and later copies do not start with a form component already on them. The pointer
    // returned is to that component; the new game object is reached through it.
    return copy->AddComponent<UpdateResourceForm_Russian>();
}

// Follows the same steps as CreateUpdateResourceForm but depends only on its own template, so a
// dialog can still be made when the update form could not be loaded. Each call makes a new dialog,
// which means that a caller wanting a single one has to keep the pointer. Null comes back when the
// template is missing or cannot be instantiated.
ConfirmForm_Russian* BuiltinDataComponentGame::CreateConfirmForm() const {
    // The message names the confirm dialog, which tells this case apart from the missing update
    // form after LoadTemplates has returned false.
    if (m_ConfirmFormTemplate == nullptr) {
        engine::Log::Error("The confirm dialog template is missing.");
        return nullptr;
    }
    engine::GameObject* copy = m_ConfirmFormTemplate->Instantiate();
    // Must stay before AddComponent, which would otherwise be called through a null pointer.
    if (copy == nullptr) return nullptr;
    return copy->AddComponent<ConfirmForm_Russian>();
}

}  // namespace QV::Main
