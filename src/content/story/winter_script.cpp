// Winter: Snegiri is snowed in, and Volkov is stealing the fuel that keeps it warm.

#include "content/story/script.h"

namespace tamrin::story {
namespace {

// Globals in one file are initialised from top to bottom, and the letters below are built from
// these senders, so all six have to stay above the first letter. Katya opens the story and closes
// it. In Russian she says "вы" up to the moment in kNewFriends when she proposes "ты", and keeps
// to "ты" afterwards.
const kit::Sender kKatya{{"Katya", "Катя"}, "headset_mic", rgb(0xf48fb1)};
// Misha is only talked about until the fourth letter of kInSearch, so he mustn't write before it.
// He is on "ты" with the driver from his first words, and five of the six letters in kBurnBurn are
// his.
const kit::Sender kMisha{{"Misha", "Миша"}, "local_shipping", rgb(0xffb21f)};
// Zheka is introduced by Katya at the end of kNewFriends and first writes in kLocalExtreme, where
// all four letters are his. His slangy, boastful tone sets him apart from Yegorych, who is also on
// "ты" with the driver.
const kit::Sender kZheka{{"Zheka", "Жека"}, "ac_unit", rgb(0x80deea)};
// Yegorych writes whenever heat is at stake: the search for the tanker, the cans and the
// generator. His letters keep the count of how long the boiler can last, so check them against
// Katya's when a number changes.
const kit::Sender kYegorych{{"Yegorych", "Егорыч"}, "whatshot", rgb(0x4cd07d)};
const kit::Sender kOrlova{{"Lieutenant Orlova", "Лейтенант Орлова"}, "local_police", rgb(0x64b5f6)};
// Volkov speaks just once, in the third letter of kUnpleasantMeeting. Everywhere else he is
// described by the others, so his threat there has to carry both his price and the warning about
// his men.
const kit::Sender kVolkov{{"Volkov", "Волков"}, "attach_money", rgb(0xf0524f)};

// It stands outside the chapters because it greets the driver before any of them begins. A letter
// is a sender, then the text in English and Russian, then an optional pair of short words that
// most letters leave out. The pieces of a text are adjacent literals, which the language joins
// with nothing between them: each line but the last must end in a space, or "at the " and
// "Snegiri" would run together. Both languages have to be edited together, since they give the
// same facts, such as minus thirty.
const Letter kIntro{
    kKatya,
    {"To the Tamrin that has just come over the pass: this is Katya, dispatcher at the "
     "Snegiri depot. The road has closed behind you, so you're staying. It's minus thirty. "
     "Brake early, steer gently, and keep your phone warm. I'll be in touch.",
     "Водителю «Тамрина», который только что прошёл перевал: это Катя, диспетчер автобазы "
     "в Снегирях. Дорогу за вами замело, так что вы у нас надолго. За бортом минус "
     "тридцать. Тормозите заранее, рулите плавно, телефон держите в тепле. Я на связи."}};

// The first letter still says "вы" in Russian and the second announces the change to "ты", so
// their order can't be swapped. The second is written for a driver who has just picked Katya up at
// North Petrol, and the third for one who has reached the Motor Depot with her. It ends on Misha
// being two days late, which the next chapter takes up.
const std::vector<Letter> kNewFriends{
    {kKatya,
     {"Katya again. I walked to North Petrol, on the south side of the ring road, to ask "
      "about a missing tanker, and now I can't feel my feet. Could you pick me up? There's "
      "hot tea in it for you.",
      "Снова Катя. Я пошла пешком на заправку «Север», это на юге кольцевой, узнать про "
      "пропавший бензовоз, и теперь не чувствую ног. Не заберёте? С меня горячий чай."}},
    {kKatya,
     {"A heater that works! We're friends now, it's decided. To the Motor Depot, please: "
      "follow the ring road up the east side. I'll introduce you to everyone.",
      "Печка работает! Всё, мы друзья и переходим на «ты». Мне на Автобазу: по кольцевой, "
      "вдоль восточного края. Там со всеми познакомлю."}},
    {kKatya,
     {"That's Yegorych, who runs the boiler house, and Zheka, who mostly goes sideways. "
      "There should be one more: my brother Misha. He was bringing the village's heating "
      "fuel, and he's two days late.",
      "Это Егорыч, он заведует котельной, а это Жека, он в основном ездит боком. Должен "
      "быть ещё один — мой брат Миша. Он вёз топливо для всего посёлка и опаздывает уже на "
      "двое суток."}},
};

// Two numbers have to agree: Yegorych marks four places in the second letter, and the third lists
// four finds, a mitten, a bootprint, a match and a wrapper. Directions such as "north of here" and
// "further up the track" count from the Sawmill, where the first letter sends the driver. Misha's
// broken leg matters later, as it is why kPlanB needs another driver for the rally, and Katya's "a
// week left" starts the clock for the boiler.
const std::vector<Letter> kInSearch{
    {kYegorych,
     {"Yegorych here. The lads have found Misha's tanker at the Sawmill, in the west woods. "
      "Tank's dry, door's open, no Misha. I'm there now. Come quick, while there are still "
      "tracks to see.",
      "Это Егорыч. Мужики нашли Мишкин бензовоз на Лесопилке, в западном лесу. Цистерна "
      "пустая, дверь настежь, Мишки нет. Я уже тут. Приезжай скорей, пока следы не замело."}},
    {kYegorych,
     {"He went off on foot, and limping. I've marked four places on the forest track, north "
      "of here. Stop dead at each one and have a good look. You'll see nothing from a "
      "moving car.",
      "Ушёл пешком, да ещё и хромал. Я отметил четыре места на лесной дороге, к северу "
      "отсюда. У каждого остановись совсем и осмотрись. На ходу ничего не разглядишь."}},
    {kYegorych,
     {"A mitten, a bootprint, a spent match and a sweet wrapper? That's our Misha. And he's "
      "heading for the only stove in those woods. Go to the Hunters' Camp, further up the "
      "track.",
      "Рукавица, след, горелая спичка и фантик? Точно наш Мишка. И шёл он к единственной "
      "печке на весь лес. Езжай на Стоянку охотников, это дальше по дороге."}},
    {kMisha,
     {"A car! I thought I was seeing things. They stopped me on the road, pumped out the "
      "lot and left me in the snow. I think the leg's broken. Get me to the District "
      "Hospital, would you?",
      "Машина! Я думал, мерещится. Меня тормознули на дороге, слили всё до капли и бросили "
      "в сугробе. Нога, похоже, сломана. Подбросишь до Районной больницы?"}},
    {kKatya,
     {"He's alive, he's warm and he's already complaining about the food. Thank you. He "
      "knew the men: they work for Volkov, who owns half the district. Without that fuel, "
      "the boiler has a week left.",
      "Живой, отогрелся и уже ругает больничную кашу. Спасибо тебе. Он их узнал: это люди "
      "Волкова, хозяина половины района. А без этого топлива котельная протянет неделю."}},
};

// Volkov warns that his men are waiting on the road, and Orlova then says she saw who chased the
// driver, so a pursuit has to lie between the third letter and the fourth. The third carries its
// own pair, "Time to go", in the place most letters leave empty. Orlova's lack of proof is the
// thread that runs on to the stamped cans and then to the account books.
const std::vector<Letter> kUnpleasantMeeting{
    {kKatya,
     {"Volkov has agreed to talk. Maybe he just doesn't realise there's a school on that "
      "boiler. I'd rather not go alone. Pick me up at Snegiri Square, by the tree.",
      "Волков согласился поговорить. Может, он просто не понимает, что от этой котельной "
      "греется школа. Одной ехать не хочется. Забери меня с Площади Снегирей, я у ёлки."}},
    {kKatya,
     {"He's at the Blizzard Roadhouse, on the east side of the ring road. Park facing the "
      "way out. Just in case.",
      "Он ждёт в трактире «Метель», на востоке кольцевой. Машину поставь носом к выезду. На "
      "всякий случай."}},
    {kVolkov,
     {"Stolen? I found it. And the village can have it back, at five times the price. Cold "
      "people pay. Now run along to the Police Station and complain, if you can get there. "
      "My boys are up the road, and they drive very close.",
      "Украл? Я его нашёл. И посёлок может его выкупить — впятеро дороже. Замёрзнут — "
      "заплатят. А теперь бегите в Отделение полиции, жалуйтесь. Если доедете. Мои ребята "
      "ждут на дороге, а дистанцию они держать не умеют."},
     {"Time to go", "Уходим"}},
    {kOrlova,
     {"Lieutenant Orlova. I saw who chased you here, and I believe every word. But there is "
      "one of me, the pass is closed, and I have no proof. Find out where he keeps the "
      "fuel.",
      "Лейтенант Орлова. Я видела, кто за вами гнался, и верю каждому слову. Но я тут одна, "
      "перевал закрыт, а доказательств нет. Узнайте, где он держит топливо."}},
};

// The trip is a loop: Zheka is picked up at Windy Bluff, taken to the Ice Lake and brought back to
// the same bluff, so the first and third letters must name the same place. The second says the
// score doesn't matter, and the third is pleased without mentioning one, so it suits a good run
// and a poor one alike. The last letter reveals the cans hidden along the ring road that
// kDangerJob goes to collect.
const std::vector<Letter> kLocalExtreme{
    {kZheka,
     {"Yo, it's Zheka! Volkov's drivers hang out at the lake, and they never shut up if "
      "they think you're one of them. Pick me up at Windy Bluff, above the east shore. "
      "We're going to make you famous.",
      "Здорово, это Жека! Волковские водилы тусуются на озере, и при своих у них рот не "
      "закрывается. Забери меня с Ветреного утёса, это над восточным берегом. Будем делать "
      "из тебя звезду."}},
    {kZheka,
     {"Head round to the Ice Lake landing on the north shore, drive into the drift circle "
      "and do a run. The score doesn't matter, just keep it sideways. While they're "
      "gawping, I'll be listening.",
      "Давай к Ледяному озеру, на северный берег. Заезжай в круг дрифта и откатай заезд. "
      "Очки не важны, главное — боком. Пока они глазеют, я погрею уши."}},
    {kZheka,
     {"Beautiful! One of them dropped his sandwich. And I got what we came for. Not here, "
      "though: take me back up to Windy Bluff, above the east shore. Up there only the wind "
      "listens in.",
      "Красота! Один аж бутерброд выронил. А я узнал всё, что надо. Только не здесь: вези "
      "меня обратно на Ветреный утёс, над восточным берегом. Там подслушивает разве что "
      "ветер."}},
    {kZheka,
     {"Right. They're robbing their own boss! They skim off a few cans and stash them along "
      "the ring road to sell later. It's not the whole tanker, but it'd keep the boiler "
      "going. I'll tell Yegorych.",
      "Короче, они у своего же шефа воруют! Отливают по канистре и прячут вдоль кольцевой, "
      "на продажу. Это не цистерна, конечно, но котельной пока хватит. Скажу Егорычу."}},
};

// The second letter promises ten cans and the third opens with "Ten!", so both must change if the
// number of cans does. The route, north from the Motor Depot past the Blizzard Roadhouse, fits the
// earlier letters, which put both on the east side. Yegorych reckons the haul at three more days
// of heat, which keeps the shortage alive for the next chapter.
const std::vector<Letter> kDangerJob{
    {kYegorych,
     {"The fuel gauge reads empty, and the school's down to twelve degrees. I never stole a "
      "thing in my life, but taking back isn't stealing. Fetch me from the Boiler House. "
      "I've got my big mittens on.",
      "Стрелка на нуле, в школе плюс двенадцать. Я в жизни чужого не брал, но своё вернуть "
      "— не кража. Забери меня от Котельной. Рукавицы я уже надел."}},
    {kYegorych,
     {"Ten cans, on the ring road going north, from the Motor Depot past the Blizzard "
      "Roadhouse. Drive over them and I'll hook them in. They've a car on watch, so "
      "whatever happens, don't stop.",
      "Десять канистр, на кольцевой к северу: от Автобазы и мимо трактира «Метель». Ты "
      "наезжай, а я подхвачу. У них там машина на стрёме, так что не останавливайся, что бы "
      "ни случилось."}},
    {kYegorych,
     {"Ten! I haven't had such a ride since my wedding. That's three more days of heat. But "
      "only three, mind. We need a proper plan.",
      "Десять! Я так со свадьбы не катался. Это ещё три дня тепла. Но только три, учти. "
      "Нужен план посерьёзнее."}},
};

// Katya's legal plan has to fail before Misha's can begin, so Orlova's refusal comes third and
// itself points to the District Hospital, where he is waiting. Each letter hands over something
// the later story needs: the stamp on the cans, the judge who wants the account books, and the
// keys in the fur coat that comes off only at the rally.
const std::vector<Letter> kPlanB{
    {kKatya,
     {"I have a plan! The cans have Volkov's stamp on them, and that's proof. We do it by "
      "the book and get a search warrant. I'm at the School, handing out blankets. Come and "
      "get me.",
      "У меня есть план! На канистрах клеймо Волкова, а это улика. Сделаем всё по закону и "
      "добьёмся обыска. Я в Школе, раздаю одеяла. Заезжай за мной."}},
    {kKatya,
     {"To the Police Station. I've written a statement: eleven pages, with a table. They "
      "can't possibly say no.",
      "В Отделение полиции. Я написала заявление: одиннадцать страниц, с таблицей. Отказать "
      "просто невозможно."}},
    {kOrlova,
     {"No. I am sorry. The judge is Volkov's brother-in-law, and he wants the account books "
      "before he will sign. I cannot advise you to get hold of them. Nor to visit Misha at "
      "the District Hospital, who has been asking how.",
      "Нет. Мне жаль. Судья — шурин Волкова и без бухгалтерских книг ничего не подпишет. Я "
      "не могу советовать вам их раздобыть. Как и заехать в Районную больницу к Мише, "
      "который уже придумал как."}},
    {kMisha,
     {"Plan B! Volkov keeps his keys in his fur coat, and takes the coat off once a year: "
      "in the warm tent at the rally. I was entered, but I've a leg in plaster. Guess who's "
      "driving instead.",
      "План Б! Ключи Волков носит в шубе, а шубу снимает раз в год: в тёплой палатке на "
      "ралли. Я заявлен, но у меня нога в гипсе. Угадай, кто поедет вместо меня."}},
};

// The second letter says winning isn't needed, and the third praises the driver without naming a
// place, so the pair holds for any finish. "Just east of you" counts from the Rally Ground, on the
// south side of the ring road like North Petrol in kNewFriends. Zheka's three keys must match the
// three hiding places in kCovertOperation; a fourth place would need a fourth key.
const std::vector<Letter> kWinterMarathon{
    {kMisha,
     {"Race day! I've escaped from the ward on crutches and begged a lift to the Rally Ground, on "
      "the south side of the ring road. Find me there. You need a co-driver, and I need to sit "
      "down.",
      "День гонки! Я сбежал из палаты на костылях и уже на Раллийной трассе, это на юге кольцевой. "
      "Найди меня там. Тебе нужен штурман, а мне — присесть."}},
    {kMisha,
     {"There he goes, into the tent. Roll into the start circle next to us. Five laps, "
      "through every checkpoint, and stay on the track. You needn't win. Just keep Volkov "
      "at the window while Zheka visits the cloakroom.",
      "Вон он, пошёл в палатку. Заезжай в стартовый круг, он тут рядом. Пять кругов, через все "
      "отметки, с трассы не сходи. Побеждать не обязательно. Главное, чтобы Волков не "
      "отлипал от окна, пока Жека гуляет по гардеробу."}},
    {kZheka,
     {"He never took his eyes off you! I pressed every key into a bar of soap and put them "
      "back. Meet me at North Petrol, just east of you, before my mum misses the soap.",
      "Он с тебя глаз не сводил! Я все ключи оттиснул на куске мыла и вернул на место. "
      "Встречаемся на заправке «Север», тут рядом, пока мама мыла не хватилась."}},
    {kZheka,
     {"Three keys, filed by hand. They smell of lilac, but they'll turn. Misha says your "
      "driving took years off his life and he wants to go again. Wait for Katya's signal.",
      "Три ключа, ручная работа. Пахнут сиренью, но открывать будут. Миша говорит, что "
      "поседел от твоей езды и хочет ещё. Жди сигнала от Кати."}},
};

// "You're in!" answers the marker at the fork, so the fourth letter makes sense only after the
// driver has gone through it. It names three stops, the hut, the Forest Mansion and the Old
// Warehouse, which agree with the three keys in Katya's plan and with her "All three!" at the end.
// That last letter puts the driver on the wanted list, so nothing before it may speak of patrol
// cars hunting them.
const std::vector<Letter> kCovertOperation{
    {kKatya,
     {"The snowman is wearing a hat. That's the signal! I knew nobody would remember it. "
      "Come to the Motor Depot, and try to look as if you aren't.",
      "Снеговик надел шляпу. Это сигнал! Так и знала, что никто не запомнит. Приезжай на "
      "Автобазу и делай вид, что едешь не туда."}},
    {kKatya,
     {"Volkov is at the roadhouse until morning. His books are in three places, and we have "
      "three keys. I've drawn up a timetable. Zheka, tell our driver the way in.",
      "Волков до утра в трактире. Его книги спрятаны в трёх местах, и у нас три ключа. "
      "График я составила. Жека, объясни водителю, как подъехать."}},
    {kZheka,
     {"The front's watched, so go in the back way. North on the ring road, then left onto "
      "the forest track before the Blizzard Roadhouse. Just roll through the marker at the "
      "fork, and I'll text you from there.",
      "С парадного пасут, так что зайдём с тыла. По кольцевой на север, а перед трактиром "
      "«Метель» — налево, на лесную дорогу. На развилке просто проезжай через метку, дальше "
      "напишу."}},
    {kZheka,
     {"You're in! Three stops: the hut on this track, the Forest Mansion and the Old "
      "Warehouse. Stop, grab the book, go. There's a guard at each, and if you hang around "
      "he'll wake up properly.",
      "Есть, ты внутри! Три точки: сторожка на этой дороге, Лесной особняк и Старый склад. "
      "Встаёшь, хватаешь книгу — и ходу. Везде по охраннику: задержишься — он проснётся "
      "окончательно."}},
    {kKatya,
     {"All three! But a guard got your number, and Volkov has reported a burglary. Orlova "
      "has no choice: you're on the wanted list, and it won't blow over quickly. Keep well "
      "away from patrol cars.",
      "Все три! Но охранник запомнил номер, и Волков заявил о краже. У Орловой нет выбора: "
      "ты в розыске, и это надолго. Держись подальше от патрульных машин."}},
};

// The order of the two fires is fixed by the directions: first the Old Warehouse at the top of the
// ring road, then the mansion "down the track to the south-west" of it. Katya's "Both of them"
// counts those two, so a third target would break her line. Misha says that the men are away
// guarding the fuel, which is why the buildings stand empty. Her anger, answered by "Sorry", leads
// to Volkov's revenge in the next chapter.
const std::vector<Letter> kBurnBurn{
    {kMisha,
     {"They've smashed up the depot, looking for the books. Katya was inside. She's all "
      "right, but I'm done with timetables. Meet me at the Winter Church. Don't tell her.",
      "Они разгромили автобазу, искали книги. Катя была внутри. Она цела, но с меня хватит "
      "графиков. Жду у Зимней церкви. Ей ни слова."}},
    {kMisha,
     {"I lit a candle, to say sorry in advance. Now to the Motor Depot. Zheka has a crate "
      "there for me, and it clinks.",
      "Поставил свечку — извинился заранее. Теперь на Автобазу. Жека приготовил мне там "
      "ящик. Звенящий."}},
    {kMisha,
     {"Volkov has moved the fuel, and all his men are off guarding it. So his buildings are "
      "empty; Zheka checked twice. The Old Warehouse first, at the top of the ring road. "
      "Drive through the yard and I'll throw.",
      "Топливо Волков перевёз, и все его люди теперь при нём. Так что дома стоят пустые, "
      "Жека дважды проверил. Сначала Старый склад, на самом севере кольцевой. Проезжай "
      "через двор, а я брошу."}},
    {kMisha,
     {"That's for my leg! Look at it go! Now the Forest Mansion, down the track to the "
      "south-west. Same again: through the yard, no need to stop.",
      "Это за мою ногу! Гляди, как занялось! Теперь Лесной особняк, по лесной дороге на "
      "юго-запад. Так же: через двор, можно не останавливаться."}},
    {kMisha,
     {"And that's for Katya! Uh-oh, there's a car on the track. Get us to Windy Bluff, "
      "above the lake, and don't let them catch up!",
      "А это за Катю! Ой-ой, на дороге машина. Уходим на Ветреный утёс, к озеру, и не давай "
      "им нас догнать!"}},
    {kKatya,
     {"I can see it from my window. Both of them. You IDIOTS. We had the books, we only had "
      "to wait! Now he has nothing left to lose, and he knows exactly how to hurt us.",
      "Мне из окна видно. Оба пожара. ДУРАКИ. У нас же были книги, надо было только "
      "дождаться! Теперь ему нечего терять, и он отлично знает, куда бить."},
     {"Sorry", "Прости"}},
};

// The generator makes a round trip: the driver leaves the Boiler House, loads it at the Sawmill,
// stops at the Radio Mast and returns. "Just south of you" is said from the Sawmill, so the mast
// can't be moved ahead of it. Yegorych turning the pumps by hand explains how the boiler survives
// the detour, and the books sent from the mast are the ones taken in kCovertOperation. Orlova's
// answer from the region must therefore come last.
const std::vector<Letter> kLastHope{
    {kYegorych,
     {"Well, you've done it now. Volkov has cut the power line. No lights, no telephone "
      "beyond the village, and my pumps have stopped. By morning the pipes will burst. Get "
      "to the Boiler House.",
      "Ну, доигрались. Волков перерезал линию. Ни света, ни связи с областью, и насосы у "
      "меня встали. К утру полопаются трубы. Живо к Котельной."}},
    {kYegorych,
     {"I can turn the pumps by hand for an hour or two. There's one generator in all the "
      "district, and it's at the Sawmill, in the west woods. Misha has gone ahead to dig it "
      "out. Go.",
      "Час-другой я насосы вручную покручу. Генератор на весь район один, и стоит он на "
      "Лесопилке, в западном лесу. Мишка уже там, откапывает. Езжай."}},
    {kKatya,
     {"Loaded? Then take it up to the Radio Mast first, just south of you. One minute of "
      "power, and I can send Volkov's books to the regional police. It's our last hope.",
      "Погрузили? Тогда сперва на Радиовышку, она чуть южнее. Одна минута питания — и я "
      "отправлю книги Волкова в областную полицию. Это наша последняя надежда."}},
    {kKatya,
     {"Sending... ninety-eight... ninety-nine... gone! Now unplug it and get it to the "
      "Boiler House. Yegorych says his arms are coming off.",
      "Отправляю... девяносто восемь... девяносто девять... ушло! Теперь отключай и вези в "
      "Котельную. Егорыч говорит, у него руки отваливаются."}},
    {kYegorych,
     {"She's turning! Hear the pipes knocking? Sweetest music there is. Nobody freezes "
      "tonight. And Misha's staying here to shovel until I say he's forgiven.",
      "Пошла, родная! Слышишь, трубы застучали? Лучше всякой музыки. Сегодня никто не "
      "замёрзнет. А Мишка будет у меня снег кидать, пока не прощу."}},
    {kOrlova,
     {"The region has answered. They have read the books, and a squad is coming over the "
      "pass behind a snowplough. We shall talk about the fires later. First I need a very "
      "good driver.",
      "Область ответила. Книги прочитали, через перевал за снегоочистителем идёт "
      "опергруппа. О пожарах поговорим позже. Сначала мне понадобится очень хороший "
      "водитель."}},
};

// Orlova boards at the Police Station and is hidden in the back by the second letter, so "catch
// us" in the third includes her. That letter starts the chase and the fourth begins with its end,
// Volkov driving into the squad at Snegiri Square, so it may only follow an escape that worked.
// Katya's closing words settle what was left open: the fuel, the lights, Misha's fires and the
// closed pass. Both of these letters carry their own short pair.
const std::vector<Letter> kFinal{
    {kOrlova,
     {"The squad is in place, but Volkov has barricaded himself in with the fuel, and I "
      "will not have shooting near it. We must draw him out. There is one car that he would "
      "chase anywhere. Collect me from the Police Station.",
      "Группа на месте, но Волков засел рядом с топливом, а стрельбы возле цистерн я не "
      "допущу. Его надо выманить. Есть одна машина, за которой он погонится куда угодно. "
      "Заберите меня у Отделения полиции."}},
    {kOrlova,
     {"I shall be on the floor in the back. Drive to the Blizzard Roadhouse, stop right "
      "under his window, and look pleased with yourself.",
      "Я спрячусь сзади, на полу. Езжайте к трактиру «Метель», встаньте прямо у него под "
      "окном и сделайте довольное лицо."}},
    {kOrlova,
     {"He has seen you. He has gone out the back to his car, without even his coat. Now "
      "lead him to Snegiri Square, where the squad is waiting. Do not let him catch us "
      "first!",
      "Увидел. Выскочил через чёрный ход к машине, даже без шубы. Теперь ведите его на "
      "Площадь Снегирей, группа ждёт там. И не дайте ему нас догнать!"},
     {"Hold tight", "Держитесь"}},
    {kKatya,
     {"He drove straight into the middle of them! The fuel's back, the lights are on, and "
      "Misha has got off with two hundred hours of snow-shovelling. The pass is open, so "
      "you're free to go. But the kettle's on, and there's always a place for you in "
      "Snegiri.",
      "Он влетел прямо к ним в руки! Топливо вернули, свет дали, а Миша отделался двумя "
      "сотнями часов с лопатой. Перевал открыт, можешь ехать. Но чайник уже кипит, и в "
      "Снегирях тебе всегда рады."},
     {"Happy New Year!", "С Новым годом!"}},
};

}  // namespace

// The greeting goes in by itself, followed by eleven chapters that hold 48 letters between them.
// The order of the list is the order of the plot, and later chapters lean on earlier ones:
// kCovertOperation uses the keys from kWinterMarathon, and kLastHope sends the books found in
// kCovertOperation. The chapters are private to this file, so a new one reaches the caller only
// when it is named here. As they are globals built at start-up, this mustn't be called from
// another file's static initialiser.
Script winterScript() {
    return {kIntro,
            {kNewFriends, kInSearch, kUnpleasantMeeting, kLocalExtreme, kDangerJob, kPlanB,
             kWinterMarathon, kCovertOperation, kBurnBurn, kLastHope, kFinal}};
}

}  // namespace tamrin::story
