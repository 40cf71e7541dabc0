// Summer: Kabanov is buying the town of Tamrinsk, and a mechanic's family stands in his way.

#include "content/story/script.h"

namespace tamrin::story {
namespace {

// A sender is a name in English and Russian, an icon's name and a colour. This colour equals
// kGoalColour in stage.h but is written out separately, so changing one leaves the other as it
// was. The senders stand above the letters because constants in one file are initialised from top
// to bottom, and the letters are built from them.
const kit::Sender kBorya{{"Uncle Borya", "Дядя Боря"}, "build", rgb(0xffb21f)};
// Lena is Borya's daughter and the player's cousin: a later letter of hers speaks of the sugar in
// "Dad's tank". Like her father she says "ты" to the player in Russian.
const kit::Sender kLena{{"Lena", "Лена"}, "photo_camera", rgb(0xf48fb1)};
// The two names are not translations of each other: English has a title and first name, Russian a
// first name and patronymic. Russian letters from others use the patronymic too, so a change here
// has to be carried into their text. She addresses the player as "вы".
const kit::Sender kVera{{"Doctor Vera", "Вера Павловна"}, "local_hospital", rgb(0x4cd07d)};
// The other sender who says "вы". In the Russian text, past-tense verbs would give the player a
// gender, and the letters avoid them; new lines should be worded the same way.
const kit::Sender kCaptain{{"Captain Sokolov", "Капитан Соколов"}, "local_police", rgb(0x64b5f6)};
// Writes as an employer from kSpeedTest on, and uses "ты". Before that he is only talked about, so
// his earlier deeds are told by other senders.
const kit::Sender kKabanov{{"Kabanov", "Кабанов"}, "attach_money", rgb(0xf0524f)};
// Changes sides during the chapter: frightened into talking in kWithTheWind, a partner in kRobbery
// and kGangsterShare, and an informer in kRevengeAndTheLaw. His fear of speed is a running joke
// that later letters lean on.
const kit::Sender kSpike{{"Spike", "Штырь"}, "sports_mma", rgb(0xb39ddb)};

// Stands outside the missions, and setChapterIntro is given just its sender and text. The text
// promises a message in a couple of minutes, so the wait before the first mission has to stay
// about that long. Neighbouring string literals are joined without a gap, which is why the pieces
// end in a space.
const Letter kIntro{
    kBorya,
    {"Welcome home to Tamrinsk! The Tamrin is yours: I went over every bolt myself. Take "
     "her for a spin and see what's changed. There's an election coming, so don't believe "
     "a word you read on a poster. I'll text in a couple of minutes if I need a hand.",
     "С возвращением в Тамринск! «Тамрин» теперь твой: я в нём каждый болт перебрал. "
     "Прокатись, посмотри, что изменилось. У нас скоро выборы, так что плакатам не верь. "
     "И поглядывай на телефон: через пару минут напишу."}};

// The first letter has two answers, one for each route: fetch Borya at the Filling station, or
// drive straight to the Workshop. The second letter makes sense only after the pick-up, since it
// greets the player and sends the car on. The third fits both routes because it never mentions the
// ride; keep it that way. It also moves Borya to the Roadside cafe, where kNitrousOxide finds him.
const std::vector<Letter> kBadStart{
    {kBorya,
     {"Don't laugh: the best mechanic in town has broken down. Somebody put sugar in my "
      "tank. Pick me up at the Filling station on the south highway. Or go straight to my "
      "Workshop in town, and I'll hitch a lift.",
      "Только не смейся: лучший механик города заглох. Кто-то насыпал мне сахару в бак. "
      "Забери меня с Заправки на южном шоссе. Или езжай сразу в город, к Автомастерской, а "
      "я доберусь на попутке."},
     {"Pick you up", "Заберу"},
     {"Meet there", "Сразу туда"}},
    {kBorya,
     {"There you are! Sugar, I ask you. Somebody wanted me out of town this morning, and I "
      "don't like it. Take the road north and stop at my Workshop.",
      "А вот и ты! Сахар, ну надо же. Кому-то очень хотелось, чтобы утром меня не было в "
      "городе. Не нравится мне это. Давай на север, к моей Автомастерской."}},
    {kBorya,
     {"Sealed! And they've carted off all my sheet metal. This is Kabanov's doing: I "
      "wouldn't sell him the yard, and now he's running for mayor. Fine homecoming I've "
      "given you. I'll be working behind the Roadside cafe for now.",
      "Опечатали! И всё листовое железо вывезли. Это Кабанов: я не продал ему участок, а он "
      "теперь метит в мэры. Хорошо же я тебя встретил... Поработаю пока в боксе у "
      "Придорожного кафе."},
     {"We'll see", "Ещё посмотрим"}},
};

// Lena's warning about the black car explains a bar that drains when the bandits stay close, so it
// has to be read before the drive. The last letter leaves her in Beryozovka, where kFinal collects
// her, and names Spike and his fear of speed, which the next mission needs.
const std::vector<Letter> kShelter{
    {kLena,
     {"Hi, cousin. I took some pictures of Kabanov's lorries for the paper, and now his men "
      "are outside my flat. I'm hiding at the Church, just south of the square. Come and "
      "get me. Please be quick.",
      "Привет, это Лена, твоя двоюродная. Я сфотографировала для газеты грузовики Кабанова, "
      "и теперь у моего подъезда дежурят его люди. Прячусь у Церкви, к югу от площади. "
      "Забери меня, только поскорее."}},
    {kLena,
     {"Take me to Gran's in Beryozovka, north beyond the highway. Careful: that black car "
      "up the road is theirs. If it stays close to us for long, we're done for. Don't stop!",
      "Вези к бабушке в Берёзовку, это на севере, за шоссе. Осторожно: чёрная машина "
      "впереди — их. Если она надолго к нам прижмётся, всё пропало. Не останавливайся!"},
     {"Hold tight", "Держись"}},
    {kLena,
     {"Made it! Nobody gets past Gran. Listen: Kabanov is up to something before the "
      "election, and his errand boy Spike knows what. Big fists, but I hear he's scared to "
      "death of speed. I have an idea...",
      "Добрались! Мимо бабушки никто не пройдёт. Слушай: Кабанов что-то затеял к выборам, и "
      "его подручный Штырь в курсе. Кулаки у него большие, но, говорят, он до смерти боится "
      "скорости. Есть идея..."}},
};

// The second letter tells the rules of the ride: above 100 km/h for about half a minute, with
// progress lost when the car slows. These figures are plain text, so a change to the step's speed
// or fear meter has to be made here in both languages. "Пристегнитесь" is the polite form, as a
// taxi driver would say it. Spike's confession gives the reason for the next mission.
const std::vector<Letter> kWithTheWind{
    {kLena,
     {"Spike has ordered a taxi to the Radio mast, in the far south-east. I've cancelled "
      "it, so the taxi is you. Pick him up and give him the ride of his life. Leave the "
      "phone on: I'm recording.",
      "Штырь заказал такси к Радиовышке, это в самом юго-восточном углу. Заказ я отменила, "
      "так что такси — это ты. Забери его и прокати с ветерком. Телефон не выключай, я "
      "записываю."}},
    {kLena,
     {"He's in? Good. Turn west onto the highway and keep above 100 km/h until he cracks. "
      "Half a minute should do it. If you slow down, he'll start getting his nerve back.",
      "Сел? Отлично. Выезжай на шоссе, на запад, и держи больше 100 км/ч, пока не "
      "расколется. Полминуты должно хватить. Сбавишь ход — он начнёт приходить в себя."},
     {"Buckle up", "Пристегнитесь"}},
    {kSpike,
     {"STOP! I'll talk! The boss is going to keep the doctor off the ballot, so there's "
      "nobody else to vote for! Now let me out. I'm calling the police, you maniac! ...You "
      "can drive, though.",
      "СТОЙ! Всё скажу! Шеф не даст докторше подать документы, чтобы выбирать было не из "
      "кого! А теперь выпусти. Я в полицию звоню, так и знай! ...Но водишь ты, конечно, "
      "зверски."},
     {"Mind the door", "Дверью не хлопай"}},
};

// Vera's first letter, so she introduces herself and says who gave her the number. It follows
// Spike's confession, which explains the false call and the flat tyres. The two minutes to spare
// are part of the story and are not measured: the text is the same however long the drive took.
const std::vector<Letter> kSpeedTrip{
    {kVera,
     {"Good afternoon. Lena gave me your number. I am the doctor who is standing against "
      "Kabanov. I was called out to the Dachas, in the south-west. There is no patient, and "
      "now my car has four flat tyres. Could you fetch me?",
      "Добрый день, ваш номер мне дала Лена. Я тот самый врач, что идёт на выборы против "
      "Кабанова. Меня вызвали на Дачи, это на юго-западе. Больного нет, зато у моей машины "
      "спущены все четыре колеса. Вы меня не заберёте?"}},
    {kVera,
     {"Thank you. Nominations close today and my papers are still in my bag. Town Hall "
      "Square, please, in the middle of town. As a doctor I must ask you to drive "
      "carefully. As a candidate: faster.",
      "Спасибо. Приём документов заканчивается сегодня, а они у меня в сумке. На Ратушную "
      "площадь, пожалуйста, в самый центр. Как врач прошу ехать осторожно. Как кандидат — "
      "быстрее."}},
    {kVera,
     {"Registered, with two minutes to spare! The clerk looked as if he had swallowed his "
      "stamp. So there will be an election after all. I shall not forget this.",
      "Зарегистрировали, за две минуты до закрытия! У секретаря было такое лицо, будто он "
      "проглотил печать. Значит, выборы всё-таки будут. Я этого не забуду."}},
};

// Ten gates at 90 km/h must agree with the arches that the step puts up, ten to a set, and with
// the speed on their banner. The gates are placed west of the cafe, since the text says "west of
// here". The last letter sends the player to Vera for the gas, so kElectionCampaign has to come
// next.
const std::vector<Letter> kNitrousOxide{
    {kBorya,
     {"If you're going to be chased by Kabanov's lot, you need more under the bonnet. I've "
      "been tinkering. Come to the Roadside cafe on the north highway, and I'll show you.",
      "Раз уж за тобой гоняются кабановские, надо добавить под капот. Я тут кое-что "
      "смастерил. Приезжай к Придорожному кафе на северном шоссе, покажу."}},
    {kBorya,
     {"Nitrous oxide! The pipes are in, but first I must know the engine can take it. I've "
      "put up ten gates on the highway, west of here. Go through each at 90 km/h or more. "
      "Too slow, and it doesn't count.",
      "Закись азота! Трубки я поставил, но сперва проверим, выдержит ли мотор. На шоссе, к "
      "западу отсюда, стоят десять ворот. Пройди каждые на 90 км/ч или быстрее. Медленнее — "
      "не считается."}},
    {kBorya,
     {"She sings! Not a knock, not a drip. All we need now is the gas itself, and the only "
      "place that has any is the hospital. Be nice to Doctor Vera.",
      "Поёт, родимый! Ни стука, ни капли. Осталось добыть сам газ, а есть он только в "
      "больнице. Так что будь повежливее с Верой Павловной."}},
};

// The last letter announces the nitro button, so the button has to appear when this mission ends,
// neither sooner nor later. Vera trades the cylinder for the delivery, which is why the leaflets
// come first. Five thousand is only a figure of speech for the load; the player makes two stops,
// the School and the chapel in Zarechye.
const std::vector<Letter> kElectionCampaign{
    {kVera,
     {"Your uncle has been hinting about a cylinder. I have a written-off one, and a favour "
      "to ask. No printer in town dares take my leaflets, so the teachers have run them "
      "off. Please collect them from the School.",
      "Ваш дядя всё намекает на какой-то баллон. Есть у меня один списанный — и есть "
      "просьба. Ни одна типография не берётся за мои листовки, их напечатали учителя. "
      "Заберите их, пожалуйста, у Школы."}},
    {kVera,
     {"Five thousand leaflets, still warm. Take them to Zarechye, the village east of the "
      "river. People there have been told that Kabanov is the only candidate. They are "
      "waiting by the chapel.",
      "Пять тысяч листовок, ещё тёплые. Отвезите их в Заречье, это село на востоке, за "
      "рекой. Там людям сказали, что Кабанов — единственный кандидат. Вас ждут у часовни."}},
    {kBorya,
     {"Zarechye's all for the doctor, and she's as good as her word: the cylinder is in "
      "your boot and hooked up. See the new nitro button? Hold it on a straight. On a "
      "STRAIGHT, I said.",
      "Заречье теперь горой за доктора, и она слово сдержала: баллон у тебя в багажнике, "
      "всё подключено. Видишь новую кнопку нитро? Жми на прямой. На ПРЯМОЙ, я сказал."},
     {"Thanks!", "Спасибо!"}},
};

// The boards are counted in words, not digits: twelve in town, then eight on the road north, 12 +
// 8 = 20. The same twenty is repeated in the first letter of kSpeedTest, so a change to either
// group of hoardings touches several letters in both languages. The closing letter prepares the
// player for the patrols and gives Captain Sokolov his hold over them.
const std::vector<Letter> kCollector{
    {kBorya,
     {"Found my sheet metal! Kabanov has had his face painted on it and stood it all over "
      "town. Twelve boards, from the Market past Town Hall Square and the Bank. Knock them "
      "down with the car, and I'll come behind and collect.",
      "Нашлось моё железо! Кабанов намалевал на нём свою физиономию и расставил по всему "
      "городу. Двенадцать щитов: от Рынка, мимо Ратушной площади и Банка. Сбивай их "
      "машиной, а я поеду следом и соберу."}},
    {kBorya,
     {"Twelve! The town looks better already. But I had twenty sheets. The other eight are "
      "along the road north, on the way to the Roadside cafe. Flatten them.",
      "Двенадцать! Город прямо похорошел. Но листов было двадцать. Остальные восемь стоят "
      "вдоль северной дороги, по пути к Придорожному кафе. Вали и их."}},
    {kBorya,
     {"All twenty, and hardly a dent that wasn't an improvement. Bad news: somebody took "
      "your number, and the police are looking for you. Keep clear of patrol cars for a "
      "while.",
      "Все двадцать! А вмятины портрету только на пользу. Одно плохо: кто-то записал твой "
      "номер, и тебя ищет полиция. Держись пока подальше от патрульных машин."}},
};

// Needs both kWithTheWind and kCollector behind it, as Kabanov brings up Spike's tears and the
// fallen posters, and the Captain the twenty billboards. Ten flags and "ten out of ten" match a
// set of pickups, which is ten. Two letters are enough here, because the first both makes the
// offer and describes the route.
const std::vector<Letter> kSpeedTest{
    {kCaptain,
     {"Captain Sokolov, police. I can forget twenty billboards if you help me. Kabanov "
      "needs a driver, and I need someone on the inside. Take his test: ten flags along the "
      "lake road, from the south road past the Beach towards the Dachas. Collect them all.",
      "Капитан Соколов, полиция. Я забуду про двадцать щитов, если поможете. Кабанову нужен "
      "водитель, а мне — свой человек в банде. Пройдите его испытание: десять флажков на "
      "озёрной дороге, от южного выезда мимо Пляжа в сторону Дач. Соберите все."},
     {"It's a deal", "По рукам"}},
    {kKabanov,
     {"So you're the one who made Spike cry. And knocked down my posters. I like cheek, "
      "when it's on my payroll. Ten out of ten: you're hired. Keep your phone on.",
      "Так вот кто довёл Штыря до слёз. И щиты мои — твоя работа. Люблю наглых, когда они у "
      "меня на зарплате. Десять из десяти, беру. Телефон не выключай."},
     {"Yes, boss", "Да, шеф"}},
};

// The speed is 110 km/h against 90 in kNitrousOxide, and by now the player has the nitro button to
// reach it. As there, the ten gates and the speed are repeated in the text and must agree with the
// banner. The Captain reports afterwards instead of Kabanov, which reminds the player whose side
// they are on.
const std::vector<Letter> kDangerousWay{
    {kKabanov,
     {"First job. There's a parcel under your seat; don't open it. Take the south highway "
      "east from the Dachas turn, past the Filling station. My lookouts have ten gates "
      "there. Pass each at 110 km/h or more, so nobody can tail you.",
      "Первое дело. У тебя под сиденьем свёрток, не открывай. Гони по южному шоссе на "
      "восток: от поворота на Дачи, мимо Заправки. Там у моих людей десять ворот. Каждые "
      "проходишь на 110 км/ч или быстрее, чтобы никто не сел на хвост."}},
    {kCaptain,
     {"Relax: the parcel was a brick. He was checking whether you would look, and you "
      "didn't. He trusts you now. Sit tight and wait for something real.",
      "Выдохните: в свёртке был кирпич. Он проверял, заглянете ли вы внутрь. Теперь он вам "
      "доверяет. Ведите себя тихо и ждите настоящего дела."}},
};

// Vera's opening line relies on the player having been hired, so this can't move ahead of
// kSpeedTest. The ten cases lie between Zarechye and the Motor works; the second letter is read in
// Zarechye, so "from here" is right only while the ambulance stands there.
const std::vector<Letter> kAmbulance{
    {kVera,
     {"I hear you drive for Kabanov now. I choose not to believe it. One of his lorries has "
      "run our ambulance off the road, and it has limped as far as Zarechye. Please come at "
      "once.",
      "Говорят, вы теперь возите Кабанова. Предпочитаю не верить. Его грузовик столкнул с "
      "дороги нашу скорую, она еле доползла до Заречья. Приезжайте немедленно, прошу вас."}},
    {kVera,
     {"Nobody is hurt, but the back doors burst open and a month's medicine fell out. Ten "
      "cases, lying along the road from here towards the Motor works. Drive over each to "
      "pick it up. I need every one.",
      "Все целы, но задние двери распахнулись, и выпал месячный запас лекарств. Десять "
      "ящиков лежат на дороге отсюда до Автозавода. Подберите их на ходу. Мне нужен каждый."}},
    {kVera,
     {"All ten, and not an ampoule broken. My nurse will take them from here. Whatever you "
      "are doing with that man, do take care. I would rather not see you at work.",
      "Все десять, и ни одной разбитой ампулы. Дальше их отвезёт медсестра. Не знаю, что у "
      "вас за дела с этим человеком, но берегите себя. Не хотелось бы встретить вас у себя "
      "на работе."}},
};

// Spike's "not over a hundred" is a joke about kWithTheWind and sets no limit; the getaway asks
// for speed. The black car belongs to a rival gang this time, not to Kabanov as in kShelter,
// because Spike himself is the passenger. The marked notes in the last letter lead to the payments
// in kGangsterShare.
const std::vector<Letter> kRobbery{
    {kKabanov,
     {"Votes cost money, and I don't intend to spend my own. Pull up outside the Bank, in "
      "the town centre, and keep the engine running. Spike is making a withdrawal.",
      "Голоса стоят денег, а свои я тратить не намерен. Встань у Банка, в центре города, и "
      "не глуши мотор. Штырь зайдёт снять наличные."}},
    {kSpike,
     {"GO, GO, GO! To the Old manor, in the woods north-west of town! And watch that black "
      "car: they're from the next town, and they want our bags. Don't let them get close. "
      "Only... not over a hundred, all right?",
      "ГОНИ, ГОНИ! В Старую усадьбу, это в лесу на северо-западе! И смотри за чёрной "
      "тачкой: это залётные, хотят наши сумки. Близко не подпускай. Только... не больше "
      "сотни, ладно?"}},
    {kCaptain,
     {"Good work. The cashier was my sergeant, and every note in those bags is marked. Now "
      "let us see whose pockets they end up in.",
      "Хорошая работа. За кассой сидел мой сержант, и все купюры в этих сумках помечены. "
      "Теперь посмотрим, в чьих карманах они окажутся."}},
};

// Four bags go to four stops, and the text names them: the Motor works, the Market, the Lock-up
// garages and the Beach. Moving a stop means rewriting the list in both languages. The hint about
// the guards stands in for an explanation of the bar that drains near them. The last letter sends
// the Captain to the Traffic police post, where kFinal fetches him.
const std::vector<Letter> kGangsterShare{
    {kKabanov,
     {"Payday. Everyone who is going to count the votes my way gets a share. Spike has it "
      "all bagged up at the Warehouses, on the east side of town. Go and get him.",
      "День зарплаты. Каждый, кто правильно посчитает голоса, получит свою долю. Штырь уже "
      "разложил всё по сумкам на Складах, на восточной окраине. Заезжай за ним."}},
    {kSpike,
     {"Four bags, four stops: the Motor works, the Market, the Lock-up garages and the "
      "Beach. Stop, I drop the bag, you drive off. Don't hang about near the guards. "
      "They're jumpy, and they reckon you look like a cop.",
      "Четыре сумки, четыре точки: Автозавод, Рынок, Гаражи и Пляж. Встаёшь, я кидаю сумку, "
      "уезжаешь. Возле охраны не торчи: они нервные и говорят, что от тебя полицией пахнет."}},
    {kCaptain,
     {"We have all four on film. But one of them was my own colonel. He has worked out who "
      "you are, put out your description and sent me to the Traffic police post. Spike has "
      "bolted. Lie low.",
      "Все четверо у нас на плёнке. Но один из них — мой собственный полковник. Он понял, "
      "кто вы, объявил вас в розыск, а меня сослал на Пост ДПС. Штырь сбежал. Залягте на "
      "дно."}},
};

// Ten folders again match one set of pickups, laid northwards along the forest road. Lena closes
// the mission although Spike opened it: the folders reach her between the two letters. Her sugar
// remark answers the riddle of kBadStart, and her need for time to make copies accounts for the
// pause before the election.
const std::vector<Letter> kRevengeAndTheLaw{
    {kSpike,
     {"It's Spike. The boss blamed me and burned my motorbike. So: he sent me to dump his "
      "account books, and I sort of dropped them. Ten folders, on the forest road west of town, "
      "going north towards the Sawmill. Grab them. His boys are out there too, so keep moving.",
      "Это Штырь. Шеф всё свалил на меня и сжёг мой мотоцикл. Короче: он велел вывезти его "
      "бухгалтерию, а я её типа обронил. Десять папок на лесной дороге к западу от города, по пути "
      "на Лесопилку. Собери. Его ребята уже там, так что не тормози."}},
    {kLena,
     {"Every bribe, with dates and signatures! He even wrote down the sugar for Dad's tank. "
      "I wanted revenge, but the law will hurt more. Give me a little while to make copies.",
      "Тут каждая взятка, с датами и подписями! Он даже сахар для папиного бака записал в "
      "расходы. Я хотела мести, но закон ударит больнее. Дай мне немного времени снять "
      "копии."}},
};

// The longest mission: one letter for each of three legs, Beryozovka, the Traffic police post and
// Town Hall Square, and one to close the chapter. "Держитесь" is plural or polite where kShelter
// has "Держись" for the same English words, as the car now carries both Lena and the Captain. The
// last letter says that some patrols haven't heard the news, which covers a chase that is still
// going on after the ending.
const std::vector<Letter> kFinal{
    {kLena,
     {"It's election day, and the regional prosecutor is in town until this evening. It's "
      "now or never. Pick me up in Beryozovka. I've got the folders, and Gran has made "
      "pies.",
      "Сегодня выборы, и до вечера в городе областной прокурор. Сейчас или никогда. Забери "
      "меня из Берёзовки. Папки со мной, бабушка напекла пирожков."}},
    {kLena,
     {"The folders aren't enough without the Captain's film. He's at the Traffic police "
      "post on the west highway, counting lorries. Let's go and cheer him up.",
      "Без плёнки капитана одних папок мало. Он на Посту ДПС, на западном шоссе, считает "
      "грузовики. Поехали, обрадуем человека."}},
    {kCaptain,
     {"Here is the film. The colonel has just set every patrol on you, and Kabanov's car is "
      "waiting on the road into town. Get to Town Hall Square, where the prosecutor is. "
      "Stop for nobody.",
      "Вот плёнка. Полковник только что поднял против вас все патрули, а на дороге в город "
      "ждёт машина Кабанова. Прорывайтесь на Ратушную площадь, прокурор там. Ни перед кем "
      "не останавливайтесь."},
     {"Hold tight", "Держитесь"}},
    {kBorya,
     {"Kabanov and the colonel left in the same van, Vera is mayor, and I've got my "
      "workshop back! The patrols haven't all heard yet, so go gently. Fancy a holiday? Try "
      "the tunnel east. I'm proud of you, kid.",
      "Кабанова с полковником увезли в одном фургоне, Вера Павловна — мэр, а мне вернули "
      "мастерскую! Патрули ещё не все в курсе, так что не лихачь. Захочешь отдохнуть — "
      "езжай в тоннель на востоке. Горжусь тобой."},
     {"Hooray!", "Ура!"}},
};

}  // namespace

// Joins the intro and the fourteen missions, forty letters in all. Nothing in a letter names its
// mission or step, so its position is the only link: the lists have to follow the order of the
// chapter's missions, and the letters in a list the order of that mission's messages. A list put
// in the middle would shift those after it, and the plot would break too, as many letters refer
// back to earlier ones.
Script summerScript() {
    return {kIntro,
            {kBadStart, kShelter, kWithTheWind, kSpeedTrip, kNitrousOxide, kElectionCampaign,
             kCollector, kSpeedTest, kDangerousWay, kAmbulance, kRobbery, kGangsterShare,
             kRevengeAndTheLaw, kFinal}};
}

}  // namespace tamrin::story
