// The back country: a photographer, a beekeeper and a lost professor save Crane Marsh.

#include "content/story/script.h"

namespace tamrin::story {
namespace {

// The senders must stay above the letters. Objects in one file are initialised from the top down,
// and each letter copies its sender, so a letter placed higher would copy one that is not
// constructed yet. As in all Words here, the English comes first and the Russian second.
const kit::Sender kMitya{{"Mitya", "Митя"}, "terrain", rgb(0xffb21f)};
// The setting of this chapter has constants with the same five names, but those are figures that
// stand in the world, while these are only what the phone shows. Both sets are local to their
// files, so the names do not clash, and a change to one does not reach the other.
const kit::Sender kInga{{"Inga", "Инга"}, "photo_camera", rgb(0xf48fb1)};
const kit::Sender kNyura{{"Granny Nyura", "Баба Нюра"}, "local_florist", rgb(0xffe066)};
const kit::Sender kStepan{{"Ranger Stepan", "Егерь Степан"}, "nature", rgb(0x4cd07d)};
// Sends only the last two letters of kTourist. Before that he is merely talked about, as the
// professor whom Inga knows, so his name first appears on the phone when he is found.
const kit::Sender kProfessor{{"Professor Lind", "Профессор Линд"}, "school", rgb(0x64b5f6)};

// Goes into Script::intro, apart from the missions, so addMessages never reads it and it does not
// shift their numbering. The fields left out of a Letter are empty Words, which is how a letter
// asks for the usual reply.
const Letter kIntro{
    kMitya,
    {"You came! Welcome to Zaluzhye, where the asphalt ends. It's Mitya, from school: I "
     "run the camp on the lake now. Yours is the only working car for miles, so you'll be "
     "popular. One rule: cross rivers at the fords. Have a look round, I'll text soon.",
     "Вот это гости! Добро пожаловать в Залужье, где кончается асфальт. Это Митя, твой "
     "одноклассник, у меня тут лагерь на озере. Твоя машина — единственная на ходу во всей "
     "округе, так что скучать не придётся. Правило одно: реки — только вброд. Осмотрись, "
     "скоро напишу."}};

// As in the other missions of this chapter, there is one letter more than there are steps in the
// setting: the first sends the driver to the petrol station, the second to the camp, and the third
// closes the mission. Adding or dropping a letter moves every later page, because pages are found
// by position. The replies here are the usual ones: "On my way" first and "Done" last, with the
// middle one chosen by how the next message arrives.
const std::vector<Letter> kTaxiDriver{
    {kMitya,
     {"My first guest of the season, and I've nothing to fetch her in! She's a photographer "
      "from a big magazine, and the bus has left her at Last Petrol, near the tunnel. I "
      "told her we have a taxi service. Be one?",
      "Первая гостья за сезон, а встретить не на чем! Фотограф из большого журнала, автобус "
      "высадил её на Последней заправке, у тоннеля. Я сказал, что у нас есть служба такси. "
      "Побудешь ею?"}},
    {kInga,
     {"Hello! Is this the taxi? How wonderfully square. I'm Inga. Lakeside Camp, please. "
      "Mind the bumps: that bag of lenses costs more than the car. No offence.",
      "Здравствуйте! Это и есть такси? Какое чудесное, квадратное. Я Инга. Мне в Лагерь у "
      "озера. На кочках полегче: сумка с объективами стоит дороже машины. Без обид."}},
    {kInga,
     {"What a lake! I'm meant to be shooting a piece called “Places About to Vanish”. Did "
      "you know somebody has bought your marsh? No? Oh dear. Keep my number, I'll need a "
      "driver.",
      "Какое озеро! Я вообще-то снимаю репортаж «Места, которых скоро не будет». Вы знали, "
      "что ваше болото кто-то купил? Нет? Ох. Сохраните мой номер, водитель мне ещё "
      "понадобится."}},
};

// The ten spots are promised in words only: the setting's arches call for this mission is given no
// number, so the text has to be checked by hand if the count changes. "At any speed" agrees with
// the camera banner, which shows an icon and not a figure in km/h. The places are named in the
// order in which the course runs.
const std::vector<Letter> kPhotosession{
    {kInga,
     {"The light is perfect, and I want your car in the pictures. I've marked ten spots, "
      "from Lakeside Camp across the Old Ford and up Eagle Hill. Drive through each frame, "
      "at any speed. Make a big splash!",
      "Свет идеальный, и мне нужна в кадре ваша машина. Я отметила десять точек: от Лагеря "
      "у озера через Старый брод и наверх, на Орлиную гору. Проезжайте сквозь каждую рамку, "
      "скорость любая. И побольше брызг!"}},
    {kInga,
     {"Gorgeous! The one in the ford is a cover. But look at number ten, far off over the "
      "marsh: two big white birds. Cranes? I've never seen white ones. I'll send it to a "
      "professor I know.",
      "Роскошно! Кадр на броде — готовая обложка. А посмотрите на десятый: вдали, над "
      "болотом, две большие белые птицы. Журавли? Белых я никогда не видела. Пошлю-ка "
      "снимок знакомому профессору."}},
};

// Both women are fetched at the stones and both get out at the chapel, so the first letter has to
// say "us". The second letter gives the direction of the drive: the course's second coordinate
// grows from 1300 to 1366 by way of 1555, and north is the way it grows. The third names Zhmykhov
// for the first time; later letters take him as known.
const std::vector<Letter> kExcursion{
    {kNyura,
     {"This is Granny Nyura, dear, from the apiary. If that girl is writing about us, she "
      "had better get it right, so I'm giving her a tour. We've walked as far as the "
      "Giants' Stones, in the west, and my knees have resigned. Fetch us.",
      "Это баба Нюра, золотце, с пасеки. Раз эта девочка про нас пишет, пусть пишет как "
      "следует, я ей экскурсию устроила. Дошли до Камней великанов, это на западе, и тут "
      "мои колени подали в отставку. Забери нас."}},
    {kNyura,
     {"Now then. North past the Logging Camp, over the ford and up Chapel Hill. There are "
      "ten sights on the way; drive through each arch and I'll do the talking. First, the "
      "pine where my late husband met a bear.",
      "Значит, так. На север, мимо Делянки, через брод и наверх, к Часовне. По пути десять "
      "достопримечательностей: ты проезжай под арками, а рассказывать буду я. Первая — "
      "сосна, где мой покойный дед встретил медведя."}},
    {kNyura,
     {"And that's the chapel I was married in. All this water comes from Crane Marsh, you "
      "know. Now a man called Zhmykhov means to drain it for a golf course. No marsh, no "
      "clover; no clover, no bees. Write that down, girl.",
      "А в этой часовне я венчалась. Вся здешняя вода идёт из Журавлиного болота, а "
      "какой-то Жмыхов надумал осушить его под гольф. Не будет болота — не будет клевера, "
      "не будет клевера — не будет пчёл. Так и запиши, девонька."}},
};

// The first two letters name the setting's stops, "logging" and "station", and Stepan rides from
// one to the other. The last one hands over to Mitya, who sends the first letter of the next
// mission, so the two missions cannot change places without new words.
const std::vector<Letter> kOffRoad{
    {kStepan,
     {"Stepan, ranger. Jeep's broken an axle at the Logging Camp, north-west. Need a lift. "
      "They say you have a saloon. Well. Come anyway.",
      "Степан, егерь. У вездехода лопнул мост, стою на Делянке, на северо-западе. Нужен "
      "транспорт. Говорят, у тебя легковушка. М-да. Всё равно приезжай."}},
    {kStepan,
     {"Water samples. Have to be at the Weather Station today; that's the hill in the far "
      "east. Fords and mud all the way. Take the water slowly, and don't stop in it.",
      "Пробы воды. Сегодня должны быть на Метеостанции, это холм далеко на востоке. По пути "
      "броды и грязь. В воду входи тихо и не останавливайся."}},
    {kStepan,
     {"Got through. In a saloon. Hm. Samples say Nyura's right: drain the marsh and the "
      "lake goes too. We need a lawyer. Lawyers need money. Ask Mitya, he has ideas. "
      "Usually bad.",
      "Доехали. На легковушке. Хм. По пробам выходит, Нюра права: осушат болото — уйдёт и "
      "озеро. Нужен юрист. Юристу нужны деньги. Спроси Митю, у него бывают идеи. Обычно "
      "плохие."}},
};

// The first letter brings its own reply, which wins over "On my way". The two languages are free
// versions of each other, not translations, so neither can be produced from the other. The stand
// and the crowd in the text are the people whom the setting puts beside the course, at 0.78 of it.
// The last letter sets up the bet of the next mission.
const std::vector<Letter> kUpsAndDowns{
    {kMitya,
     {"Brilliant idea: a stunt show! I've sold out the stand at Devil's Humps. The star is "
      "you, by the way. Start on the straight east of my camp, and fly through all ten "
      "arches, over the jumps and past the crowd.",
      "Гениальная идея: каскадёрское шоу! Все билеты на Чёртовы горки уже проданы. Кстати, "
      "звезда — ты. Стартуй на прямой к востоку от моего лагеря и пролети все десять арок: "
      "через трамплины и мимо трибуны."},
     {"You did what?", "Ну, Митя..."}},
    {kMitya,
     {"They loved it! We made enough for a lawyer. That's the up. The down is that the "
      "lawyer says Zhmykhov starts fencing off the marsh tomorrow. I'm going over there to "
      "have a word.",
      "Публика в восторге! На юриста собрали. Это взлёт. А теперь падение: юрист говорит, "
      "что Жмыхов завтра начнёт огораживать болото. Схожу-ка я туда, поговорю по-мужски."}},
};

// "Twenty" is written in both letters and both languages, and again as numbers in the setting:
// hoardings(20) puts up the boards and the Billboards gauge counts to 20. Nothing ties these
// together, so they have to be changed as one. The first letter has its own reply; the last falls
// back to "Done".
const std::vector<Letter> kTrustedFriend{
    {kMitya,
     {"Small problem. I told Zhmykhov's men that their signs were illegal (true) and would "
      "be gone by tonight (less true). I bet the camp on it. Twenty boards, from Devil's "
      "Humps along the Crane Marsh causeway towards Zaluzhye. Knock them all down?",
      "Есть проблемка. Я сказал людям Жмыхова, что их щиты незаконны (это правда) и к "
      "вечеру их не будет (это не совсем). И поспорил на лагерь. Двадцать щитов: от "
      "Чёртовых горок по гати через Журавлиное болото и к Залужью. Собьёшь все?"},
     {"For you, yes", "Выручу"}},
    {kMitya,
     {"Twenty! The camp's still mine, and the foreman has to eat his hat. You got me out of "
      "trouble at school, and you're still at it. I'll never bet again. Want to bet?",
      "Двадцать! Лагерь остаётся у меня, а прораб будет есть свою каску. Как в школе: я "
      "влипаю, ты выручаешь. Больше никогда не буду спорить. Спорим?"}},
};

// The longest mission, with four letters for three steps. The second letter names the four calls
// in the order in which the setting lists them: humps, marsh, farm, hamlet. Its "four" must also
// match the gauge's 4 goals. "A proper stop" warns the player that driving past is not what is
// asked. The petition ends up with Mitya, so the closing letter comes from him and not from Nyura.
const std::vector<Letter> kHomeDelivery{
    {kNyura,
     {"The lawyer wants a petition, dear, and nobody round here signs anything on an empty "
      "stomach. Come to the Apiary, north of Devil's Humps. I've put some honey by.",
      "Юристу нужны подписи, золотце, а натощак у нас никто ничего не подписывает. Приезжай "
      "на Пасеку, это к северу от Чёртовых горок. Я тут медку отложила."}},
    {kNyura,
     {"Four jars, four calls: Devil's Humps, Crane Marsh, Dawn Farm and Zaluzhye. Come to "
      "a proper stop at each. First the honey, then the pen. Not the other way round.",
      "Четыре банки, четыре адреса: Чёртовы горки, Журавлиное болото, ферма «Заря» и Залужье. "
      "У каждого останавливайся как положено. Сперва мёд, потом ручка. Не перепутай."}},
    {kNyura,
     {"They've all signed? Even old Pakhom? He hasn't agreed with anyone in forty years. "
      "Now take the petition to Mitya: he's at Last Petrol, waiting for the post van. And "
      "don't let him put his tea on it.",
      "Все подписали? И дед Пахом? Он же сорок лет ни с кем не соглашался. Теперь вези бумагу "
      "Мите, он ждёт почту на Последней заправке. Да смотри, чтобы он на неё чай не поставил."}},
    {kMitya,
     {"A hundred and twelve signatures, slightly sticky. I've sent them to the governor. "
      "His office says people are all very well, but to make it a nature reserve we need a "
      "rare species. Do I count?",
      "Сто двенадцать подписей, слегка липких. Отправил губернатору. Там отвечают: люди — "
      "это хорошо, но для заповедника нужен редкий вид. Я не подойду?"}},
};

// Stepan is the sender throughout and also the passenger, taken from the pier to the lodge. The
// black off-roader that the setting parks at the lodge goes with his news of a guest there. The
// last letter places the bulldozers at the quarry, which kDirtyFlight relies on when it sends the
// driver there.
const std::vector<Letter> kWeekdays{
    {kStepan,
     {"Ordinary job. No jumps. I'm at the Fishermen's Pier, west shore of the lake, with a "
      "crate of fish. It needs moving before it starts to smell.",
      "Обычная работа. Без прыжков. Я на Рыбацком причале, на западном берегу, с ящиком "
      "рыбы. Надо отвезти, пока не запахло."}},
    {kStepan,
     {"To the Hunters' Lodge, far north. Zhmykhov's staying there and ordered pike. I'll "
      "carry it in. Slowly. People talk in front of a man with a fish.",
      "На Охотничью заимку, на самый север. Там гостит Жмыхов, заказал щуку. Заносить буду "
      "сам. Медленно. При человеке с рыбой говорят не стесняясь."}},
    {kStepan,
     {"Heard enough. Bulldozers are at the Stone Quarry. They start on Friday, before the "
      "governor can answer. Also, your car smells of pike now. It'll pass. By winter.",
      "Услышал достаточно. Бульдозеры стоят в Каменоломне. Начнут в пятницу, пока "
      "губернатор не ответил. И ещё: машина теперь пахнет щукой. Выветрится. К зиме."}},
};

// The sender changes in the middle: Inga asks for the search, and from the second page the
// professor speaks for himself, as he is in the car by then. The clue must keep pointing to the
// Old Manor, since the step's stop is "manor". The second stop, "marsh", is where Inga waits and
// he gets out.
const std::vector<Letter> kTourist{
    {kInga,
     {"My professor saw the photo and caught the first plane! Then he set off for the marsh "
      "on foot, with the map upside down. He says he is next to “a house with no lid”. That "
      "must be the Old Manor, in the north-east. Please find him.",
      "Мой профессор увидел снимок и прилетел первым же рейсом! А потом пошёл на болото "
      "пешком, держа карту вверх ногами. Говорит, стоит у «дома без крышки». Это наверняка "
      "Старая усадьба, на северо-востоке. Найдите его, пожалуйста."}},
    {kProfessor,
     {"Good day! I am Lind. I am not lost, I am only in the wrong place. Kindly take me "
      "south to Crane Marsh. And please, no horn. If the birds are what I think, they are "
      "very shy.",
      "Добрый день! Я Линд. Я не заблудился, я только нахожусь не там. Будьте любезны, на "
      "юг, на Журавлиное болото. И прошу: не сигналить. Если птицы те, о ком я думаю, они "
      "очень застенчивы."}},
    {kProfessor,
     {"White cranes! With a NEST! Thirty years I look for them! Excuse me, something is in "
      "both my eyes. I telephone the governor this minute. I shall stay here, in this "
      "excellent puddle.",
      "Белые журавли! И ГНЕЗДО! Я ищу их тридцать лет! Простите, что-то попало в оба глаза. "
      "Сию минуту звоню губернатору. А сам остаюсь здесь, в этой превосходной луже."}},
};

// The course runs south, as the text says: its second coordinate falls from 1170 to 390. "Ten
// arches" is again only in words, as the setting gives arches no number. Stepan tells the ending
// because he is the one standing near the end of the course, with two workers and the machines.
const std::vector<Letter> kDirtyFlight{
    {kMitya,
     {"The governor's signed it! The order is on your phone, but the bulldozers are "
      "starting up, and they've blocked the good road. Go the back way: from the Giants' "
      "Stones south through the mud and over the jumps to the Stone Quarry. Ten arches. "
      "Fly!",
      "Губернатор подписал! Указ у тебя в телефоне, но бульдозеры уже заводят, а хорошую "
      "дорогу перекрыли. Давай задами: от Камней великанов на юг, по грязи и через "
      "трамплины, к Каменоломне. Я разметил десять арок. Лети!"}},
    {kStepan,
     {"Saw it. Came out of the sky, all mud, landed in front of the first bulldozer. "
      "Foreman read the order twice and switched off. Marsh is a reserve. Zhmykhov's gone. "
      "I may have smiled.",
      "Видел. Ком грязи упал с неба прямо перед первым бульдозером. Прораб прочёл указ "
      "дважды и заглушил мотор. Болото — заповедник. Жмыхов уехал. Кажется, я улыбнулся."}},
};

// Mirrors the first mission: there Inga is fetched from the petrol station and taken to the camp,
// here it is the other way round. The last letter has its own reply, so the chapter closes with a
// farewell instead of "Done". A reply on the final page is chosen by the same rule as on the
// others.
const std::vector<Letter> kGoodTrip{
    {kInga,
     {"My bus goes this evening, and I'd like to leave the way I came: in the square taxi. "
      "Will you pick me up at Lakeside Camp? Everyone has come to see me off, and I'm "
      "trying not to cry on the lenses.",
      "Вечером мой автобус, и уехать я хочу так же, как приехала: на квадратном такси. "
      "Заберёте меня из Лагеря у озера? Все пришли провожать, и я стараюсь не реветь на "
      "объективы."}},
    {kInga,
     {"Six jars of honey and a pike. How will I get these on a bus? Last Petrol, please, by "
      "the tunnel. No hurry this time. I want one more look at everything.",
      "Шесть банок мёда и щука. Как я с этим сяду в автобус? На Последнюю заправку, "
      "пожалуйста, к тоннелю. На этот раз не спешите: хочу ещё раз на всё посмотреть."}},
    {kInga,
     {"I've had to rename the piece: “A Place That Stayed”. Your car is on the cover. Next "
      "I'm off north to Snegiri; they say the winter there is quite a story. Thank you, "
      "driver. Have a good trip, wherever it is!",
      "Репортаж пришлось переименовать: «Место, которое осталось». На обложке ваша машина. "
      "А я дальше на север, в Снегири: говорят, зима там — целая история. Спасибо, "
      "водитель. Счастливого пути, куда бы он ни вёл!"},
     {"Safe journey!", "Счастливого пути!"}},
};

}  // namespace

// The order of this list is what links letters to missions: addMessages takes entry 0 for the
// chapter's first mission and so on, eleven in all here. Swapping two entries with the same number
// of pages would go unnoticed and show the wrong words, while a list that is too short throws. The
// constants are copied into the returned Script, so the caller may change its own copy freely.
Script secondScript() {
    return {kIntro,
            {kTaxiDriver, kPhotosession, kExcursion, kOffRoad, kUpsAndDowns, kTrustedFriend,
             kHomeDelivery, kWeekdays, kTourist, kDirtyFlight, kGoodTrip}};
}

}  // namespace tamrin::story
