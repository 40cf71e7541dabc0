/*
 * Holds the year, title and story of each collectible book in a fixed table and returns an entry
 * by the book's number. A title and a story are pairs of texts, English first and Russian second,
 * and the caller picks the language by passing the pair on. fillBookPage sets these next to the
 * picture that bookPicture paints for the same number, so the order of the entries ties the two
 * sources together.
 */
#include "content/collectibles/book_texts.h"

#include "data/keys.h"

namespace tamrin {

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid and nothing needs to be copied. Long stories are split into adjacent literals, which
// the compiler joins without adding anything: a piece that ends between two words must carry the
// space itself. The two languages tell the same tale but are not word for word the same, so a
// change to one has to be carried over to the other by hand. On the smallest page a story has
// about 422 by 316 units.
const BookText& bookText(int book) {
    static const BookText texts[kBookCount] = {
        {1974,
         {"A Drawing on a Napkin", "Рисунок на салфетке"},
         {"The Tamrinsk works made milking machines until the day its engineer, Vera "
          "Lastochkina, missed the last bus home. She walked eleven kilometres through the "
          "rain. Next morning in the canteen she drew three boxes and two circles on a napkin "
          "and laid it before the director. He asked what it was for. She said it was for never "
          "walking home again.",
          "Тамринский завод выпускал доильные аппараты, пока инженер Вера Ласточкина однажды не "
          "опоздала на последний автобус. Одиннадцать километров она шла под дождём. Наутро в "
          "столовой Вера нарисовала на салфетке три коробки и два кружка и положила рисунок "
          "перед директором. Тот спросил, для чего это нужно. «Чтобы больше никогда не ходить "
          "домой пешком», — ответила она."}},
        {1975,
         {"The Ruler", "Линейка"},
         {"People often ask why the Tamrin is so square. The official answer is that flat "
          "panels are cheap to press and easy to mend. The true answer is that the drawing "
          "office owned one set of curves, and the chief accountant's son had taken it to "
          "school. By the time he brought it back, the body had been approved in the capital.",
          "Нас часто спрашивают, почему «Тамрин» такой квадратный. Официальный ответ гласит, "
          "что плоские панели дёшево штамповать и легко чинить. На самом же деле в "
          "конструкторском бюро был всего один набор лекал, и сын главного бухгалтера унёс его "
          "в школу. Когда мальчик наконец вернул лекала на место, кузов уже успели утвердить в "
          "столице."}},
        {1976,
         {"Four Cylinders", "Четыре цилиндра"},
         {"The engine was built by Gleb Shatunov, who was a little deaf and tuned it by touch. "
          "He would stand a glass of tea on the rocker cover and adjust the idle until the "
          "spoon stopped rattling. The method went into the service manual, where it remains to "
          "this day. The manual specifies strong tea, two sugars and no lemon.",
          "Двигатель построил Глеб Шатунов, который был глуховат и настраивал моторы на ощупь. "
          "Он ставил на клапанную крышку стакан чая и крутил винт холостого хода, пока ложечка "
          "не переставала звенеть. Этот способ вошёл в руководство по ремонту и остаётся там по "
          "сей день. Чай, согласно руководству, должен быть крепким, с двумя кусками сахара и "
          "без лимона."}},
        {1977,
         {"The First Night Out", "Первый выезд"},
         {"The prototype left the works at three in the morning so that nobody would see it "
          "fail. It had no doors, and the driver sat on a beehive. It went round the town "
          "square twice and would have stopped there, had the brakes been fitted. Instead it "
          "carried on to the next village, where the crew were given breakfast and a push.",
          "Опытный образец выехал за ворота в три часа ночи, чтобы никто не увидел его позора. "
          "Дверей у него не было, а водитель сидел на пустом улье. Машина дважды объехала "
          "городскую площадь и там бы и остановилась, если бы на неё успели поставить тормоза. "
          "Вместо этого она докатилась до соседней деревни, где испытателей накормили "
          "завтраком."}},
        {1978,
         {"Trial by Eggs", "Испытание яйцами"},
         {"The state commission wanted proof that the suspension suited country roads. Vera put "
          "a basket of two hundred eggs on the back seat and drove the chairman across a "
          "ploughed field at sixty. One hundred and ninety-nine eggs survived. The last had "
          "hatched. The commission signed every paper that afternoon, and the chick lived at "
          "the gatehouse for many years.",
          "Государственная комиссия потребовала доказать, что подвеска годится для сельских "
          "дорог. Вера поставила на заднее сиденье корзину с двумя сотнями яиц и провезла "
          "председателя по вспаханному полю на скорости шестьдесят. Уцелело сто девяносто "
          "девять штук, а из последнего вылупился цыплёнок. Комиссия в тот же день подписала "
          "все бумаги, а цыплёнок ещё много лет жил на проходной."}},
        {1979,
         {"What's in a Name", "Как её назвали"},
         {"A contest to name the car drew four thousand letters. The town proposed Dawn, Comet, "
          "Progress and, in one case, Nikolai. The winner was to be Tamrinsk, but the chrome "
          "badge turned out two letters too long for the boot lid. A fitter settled the matter "
          "with a hacksaw. The spare letters are still kept in the works museum.",
          "На конкурс названий пришло четыре тысячи писем. Горожане предлагали «Зарю», "
          "«Комету», «Прогресс», а один человек даже «Николая». Победило название «Тамринск», "
          "но хромированная надпись оказалась на две буквы длиннее, чем место на крышке "
          "багажника. Слесарь решил вопрос при помощи ножовки. Отпиленные буквы до сих пор "
          "лежат в заводском музее на бархатной подушечке."}},
        {1980,
         {"Number One", "Номер первый"},
         {"The first Tamrin came off the line on the last day of April, painted red because the "
          "fire station had paint to spare. A brass band played. The director made a speech, "
          "cut the ribbon, and found that the keys were locked inside. Thus the first Tamrin "
          "ever built also became the first to be opened with a piece of wire.",
          "Первый «Тамрин» сошёл с конвейера в последний день апреля. Его выкрасили в красный "
          "цвет, потому что у пожарных осталась лишняя краска. Играл духовой оркестр. Директор "
          "произнёс речь, перерезал ленточку и обнаружил, что ключи заперты в салоне. Так "
          "первый в истории «Тамрин» стал заодно и первым, который открыли при помощи куска "
          "проволоки."}},
        {1981,
         {"The Queue", "Очередь"},
         {"Within a year the waiting list filled nine thick notebooks. Families put their "
          "children down at birth and argued about the colour for a decade. Those who waited "
          "met every Sunday by the works gate to call the roll. They went on meeting long after "
          "they had their cars, and that is how the Tamrinsk Motor Club came to be founded.",
          "Уже через год список желающих занял девять толстых тетрадей. Детей записывали в "
          "очередь с рождения, а потом лет десять спорили всей семьёй о цвете. Каждое "
          "воскресенье очередники собирались у заводских ворот на перекличку. Они продолжали "
          "встречаться и после того, как получили свои машины. Именно так и появился на свет "
          "Тамринский автомобильный клуб."}},
        {1982,
         {"The Roof Rack", "Багажник на крыше"},
         {"The handbook allows fifty kilograms on the roof. No owner is known to have read that "
          "page. Tamrins have carried wardrobes, pianos, haystacks and a small bathhouse, "
          "complete with its stove. The record belongs to a pensioner from Beryozovka, who "
          "brought home his whole potato harvest in one trip. His wife walked ahead to warn him "
          "of low wires.",
          "Инструкция разрешает возить на крыше не больше пятидесяти килограммов, но эту "
          "страницу не читал ещё ни один владелец. На «Тамринах» возили шкафы, пианино, стога "
          "сена и небольшую баню вместе с печкой. Рекорд принадлежит пенсионеру из Берёзовки, "
          "который за один рейс вывез весь урожай картошки. Жена шла впереди и предупреждала "
          "его о низких проводах."}},
        {1983,
         {"Taxi!", "Такси!"},
         {"The town's first taxi was driven by Auntie Zoya, who knew every address and most of "
          "what went on there. She never used the meter, and charged by the quality of the "
          "conversation. Her yellow Tamrin covered a million kilometres without leaving the "
          "district. When she retired, it is said, the car still slowed down by itself outside "
          "the bakery.",
          "Первое в городе такси водила тётя Зоя, которая знала все адреса и почти всё, что по "
          "этим адресам происходило. Счётчик она не включала, а плату назначала по тому, "
          "насколько интересным вышел разговор. Её жёлтый «Тамрин» прошёл миллион километров, "
          "ни разу не покинув район. Говорят, после её ухода на пенсию машина сама "
          "притормаживала возле булочной."}},
        {1984,
         {"The Slowest Chase", "Самая долгая погоня"},
         {"When the police received their Tamrins, so did everybody else. The cars being "
          "exactly alike, nobody could catch anybody. Sergeant Dubov once followed a speeding "
          "beekeeper round the ring road for six hours, always forty metres behind. They ran "
          "out of petrol at the same moment, pushed their cars to the pump together, and "
          "remained friends for the rest of their lives.",
          "Когда «Тамрины» поступили в полицию, они уже были у всех остальных. Машины не "
          "отличались ничем, поэтому никто никого не мог догнать. Однажды сержант Дубов шесть "
          "часов преследовал по кольцевой дороге пасечника, отставая ровно на сорок метров. "
          "Бензин у обоих кончился одновременно. Они вместе дотолкали машины до колонки и "
          "остались друзьями на всю жизнь."}},
        {1985,
         {"The Ford", "Брод"},
         {"The spring flood took the bridge at Zaluzhye on the very day the village nurse was "
          "needed across the river. She sealed the doors with bread dough, chose second gear "
          "and drove in. Witnesses say that only the aerial showed. The baby was a girl, and "
          "was named Tamrina. Please note that the works does not recommend deep water, with or "
          "without dough.",
          "Весенний паводок снёс мост в Залужье как раз в тот день, когда фельдшера ждали на "
          "другом берегу. Она замазала двери тестом, включила вторую передачу и въехала в реку. "
          "Очевидцы уверяют, что над водой торчала одна антенна. Родилась девочка, и назвали её "
          "Тамриной. Завод напоминает, что заезжать на глубину не следует ни с тестом, ни без "
          "него."}},
        {1986,
         {"The Mud Cup", "Кубок грязи"},
         {"The works team arrived at its first rally with one car, one spare wheel and a jar of "
          "pickles. Then it rained for three days. The fast foreign machines sank one after "
          "another, while the Tamrin, which had been raised on such roads, noticed nothing "
          "unusual. It won by eleven hours. The judges had to wash it to learn its number.",
          "На своё первое ралли заводская команда привезла одну машину, одно запасное колесо и "
          "банку солёных огурцов. Потом три дня лил дождь. Быстрые заграничные автомобили вязли "
          "один за другим, а «Тамрин», выросший на таких дорогах, ничего особенного не заметил. "
          "Он победил с отрывом в одиннадцать часов. Чтобы узнать номер победителя, судьям "
          "пришлось его вымыть."}},
        {1987,
         {"Over the Pass", "Через перевал"},
         {"Three geologists took a Tamrin up a mountain pass that was marked on their map as "
          "suitable for goats. Where the slope was too steep for first gear, they turned round "
          "and went up in reverse. They reached the top backwards, at four thousand metres, and "
          "so became the only expedition in history to admire the view behind them the whole "
          "way.",
          "Трое геологов отправились на «Тамрине» через горный перевал, который на их карте "
          "значился как козья тропа. Там, где первая передача уже не тянула, они "
          "разворачивались и ехали задним ходом. Так, багажником вперёд, они и поднялись на "
          "четыре тысячи метров. Это единственная в истории экспедиция, которая всю дорогу "
          "любовалась уже пройденным путём."}},
        {1988,
         {"Sand and Heaters", "Пески и печка"},
         {"By a clerk's mistake, two hundred cars built for the far north were shipped to the "
          "desert. Their heaters could not be switched off. The works expected complaints, and "
          "got an order for five hundred more. Desert nights are cold, the buyers explained, "
          "and by day the glovebox bakes excellent flatbread. The recipe was added to the "
          "export handbook.",
          "По ошибке в накладной двести машин северного исполнения отправили в пустыню. Печка в "
          "них не выключалась вообще. На заводе ждали жалоб, а получили заказ ещё на пятьсот "
          "штук. Покупатели объяснили, что ночи в пустыне холодные, а днём в бардачке "
          "получаются превосходные лепёшки. Рецепт лепёшек с тех пор печатают в экспортной "
          "инструкции по эксплуатации."}},
        {1989,
         {"To the Sea", "К морю"},
         {"Every August half the town drove south, five to a car, with a tent on the roof and a "
          "boiled chicken on the parcel shelf. The journey took three days. Tamrins that met on "
          "the road flashed their lights, and none ever passed another with its bonnet up. Many "
          "people remember the roadside repairs more fondly than they remember the sea.",
          "Каждый август полгорода отправлялось на юг: впятером в машине, с палаткой на крыше и "
          "варёной курицей у заднего стекла. Дорога занимала три дня. Встречные «Тамрины» "
          "мигали друг другу фарами, и ни один не проезжал мимо собрата с поднятым капотом. "
          "Многие до сих пор вспоминают ремонт на обочине с большей нежностью, чем само море."}},
        {1991,
         {"The Tunnel", "Тоннель"},
         {"The tunnel to the back country was dug from both ends at once, and the two crews "
          "missed each other by ten metres. They might be digging still, but a foreman left his "
          "Tamrin idling at the rock face. The other crew knew that sound at once and turned "
          "towards it. Drive through slowly, and you may still feel the bend.",
          "Тоннель в Залужье рыли сразу с двух сторон, и бригады разминулись на десять метров. "
          "Они копали бы и по сей день, но прораб оставил свой «Тамрин» в забое с работающим "
          "мотором. Встречная бригада сразу узнала этот звук и повернула на него. Если ехать по "
          "тоннелю не спеша, то этот изгиб можно почувствовать и сегодня."}},
        {1993,
         {"Hard Times", "Трудные времена"},
         {"There came a year when the works had no money, and wages were paid in spare parts. A "
          "door was worth a sack of sugar; a gearbox would pay for a wedding. Yet nobody left. "
          "The night shift kept the line oiled and turned it over by hand once a week, so that "
          "it would remember how to move when better days came.",
          "Настал год, когда у завода кончились деньги и зарплату стали выдавать запчастями. За "
          "дверь давали мешок сахара, а на коробку передач можно было сыграть свадьбу. И всё же "
          "никто не уволился. Ночная смена смазывала конвейер и раз в неделю прокручивала его "
          "вручную, чтобы он не разучился двигаться к тому дню, когда настанут лучшие времена."}},
        {1995,
         {"Fifty Below", "Минус пятьдесят"},
         {"In the great frost, every engine in Snegiri froze solid except the one in the "
          "postman's Tamrin, which he covered each night with his own sheepskin coat. For "
          "nineteen days that one car delivered the bread, the doctor and the schoolteacher. "
          "The settlement later voted the postman a new coat. He thanked them warmly and put "
          "that on the car too.",
          "В большие морозы в Снегирях замёрзли все моторы, кроме одного: почтальон каждую ночь "
          "укрывал свой «Тамрин» собственным тулупом. Девятнадцать дней эта единственная машина "
          "развозила по посёлку хлеб, доктора и учительницу. Весной жители собрались и "
          "постановили купить почтальону новый тулуп. Он сердечно всех поблагодарил и стал "
          "укрывать машину сразу двумя тулупами."}},
        {1997,
         {"Dancing on Ice", "Танцы на льду"},
         {"Ice drifting was invented by an angler named Prokhor, who was late for supper and "
          "pulled the handbrake in the middle of the lake. He crossed the rest of it sideways, "
          "in three graceful curves, screaming. The other anglers held up their fish by way of "
          "marks. The contest has been held every winter since, and the rules have hardly "
          "changed.",
          "Ледовый дрифт изобрёл рыбак Прохор, который опаздывал к ужину и посреди озера "
          "случайно дёрнул ручник. Остаток пути он проделал боком, тремя изящными дугами и с "
          "громким криком. Остальные рыбаки вместо оценок подняли над головой свой улов. С тех "
          "пор соревнования проводят каждую зиму, и правила за это время почти не изменились."}},
        {2000,
         {"The Secret Bottle", "Секретный баллон"},
         {"Two students borrowed a gas bottle from the dentist and plumbed it into their "
          "grandfather's Tamrin. On the old airfield it beat a sports car, a motorcycle and, "
          "briefly, a crop duster. They meant to take it out again before he noticed. But "
          "Grandfather drove to market that Saturday, pressed the new button, and has refused "
          "to give it back ever since.",
          "Двое студентов одолжили у зубного врача баллон с газом и подключили его к "
          "дедушкиному «Тамрину». На старом аэродроме машина обогнала спортивное купе, мотоцикл "
          "и ненадолго даже самолёт. Баллон собирались снять, пока дед ничего не заметил. Но в "
          "субботу тот поехал на рынок, нажал новую кнопку и с тех пор наотрез отказывается его "
          "возвращать."}},
        {2004,
         {"The Millionth", "Миллионный"},
         {"The millionth Tamrin was painted gold and promised to whoever owned the oldest one "
          "still running. The winner was a forester, who arrived in car number seven with moss "
          "on its bumpers. He walked round the prize, kicked a tyre, and asked what had been "
          "improved. On being told that nothing had, he nodded with approval and drove home in "
          "his own.",
          "Миллионный «Тамрин» выкрасили золотой краской и пообещали подарить владельцу самой "
          "старой машины на ходу. Победил лесник, приехавший на экземпляре номер семь, бамперы "
          "которого уже поросли мхом. Он обошёл приз кругом, постучал по колесу и спросил, что "
          "тут улучшили. Услышав, что ровным счётом ничего, лесник одобрительно кивнул и уехал "
          "домой на своём."}},
        {2009,
         {"Round the World", "Вокруг света"},
         {"A retired geography teacher set out to see whether the things she had taught for "
          "forty years were true. She was gone for three years, crossed five continents, and "
          "mended her Tamrin with fence wire, a coconut and one of her stockings. Her report to "
          "the school was short. Everything is where the map says, it read, but much bigger.",
          "Учительница географии вышла на пенсию и решила проверить, правду ли она рассказывала "
          "детям сорок лет. Её не было три года. Она пересекла пять материков и чинила свой "
          "«Тамрин» проволокой, кокосовым орехом и собственным чулком. Отчёт, который она "
          "прислала в родную школу, был коротким: «Всё находится там же, где на карте, только "
          "гораздо больше»."}},
        {2012,
         {"The Last Shift", "Последняя смена"},
         {"When the line finally stopped, Vera Lastochkina, then seventy-four, was asked to "
          "drive the last car out. The whole town came, and parked along the road with their "
          "headlights on. She went twice round the square, just as on that first night, and "
          "this time the brakes worked. Then it began to rain, and she gave somebody a lift "
          "home.",
          "Когда конвейер всё-таки остановили, вывести за ворота последнюю машину попросили "
          "Веру Ласточкину, которой исполнилось семьдесят четыре. Приехал весь город, и вдоль "
          "дороги выстроились «Тамрины» с зажжёнными фарами. Она дважды объехала площадь, как в "
          "ту самую первую ночь, и на этот раз тормоза сработали. Потом пошёл дождь, и Вера "
          "подвезла кого-то до дома."}},
        {2018,
         {"Your Page", "Ваша страница"},
         {"They say that no Tamrin has ever been scrapped. They only wait, in barns and "
          "garages, under apple trees and snowdrifts, until somebody comes along with a battery "
          "and a free afternoon. Yours waited too. You have heard how it starts and learned how "
          "it corners, and now you know where it came from. The next page is for you to drive.",
          "Говорят, ни один «Тамрин» ещё не попал на свалку. Они просто ждут в сараях и "
          "гаражах, под яблонями и сугробами, пока не придёт человек с аккумулятором и "
          "свободным вечером. Ваш тоже дождался. Вы уже знаете, как он заводится и как входит в "
          "поворот, а теперь узнали, откуда он родом. Следующую страницу этой истории предстоит "
          "проехать вам."}},
    };
    // Books are counted from 1, so book 1 is entry 0 and book 25 is entry 24. The number is not
    // tested, and one outside 1 to kBookCount would read beyond the table. It has nothing to do
    // with the year, as the years have gaps: book 16 is 1989 but book 17 is 1991. An entry that is
    // moved or inserted needs the same change in kPictures, where entry 16 is the tunnel that goes
    // with the story of 1991.
    return texts[book - 1];
}

}  // namespace tamrin
