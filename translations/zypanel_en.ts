<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ChannelPlot</name>
    <message>
        <source>Время, мкс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаза, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: несущая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: модуляция из таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: синхронная ЛЧМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ЛЧМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (совпадает с %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: таблица DDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: манипуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>низ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: подстройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отсчёт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: выход выключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: внешняя модуляция</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCause</name>
    <message>
        <source>файл или папка не найдены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл (канал или устройство)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на диске недостаточно места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>превышен допустимый размер файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameMeaning</name>
    <message>
        <source>%1: уровень %2 % (код %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: частота %2 Гц (код %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: фаза %2° (код %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: центр модуляции, код %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: выход включён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: выход выключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ЛЧМ, нарастание: шаг %2, темп %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ЛЧМ, спад: шаг %2, темп %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: таблица DDS: отсчёты %2…%3, такт %4, туда и обратно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: таблица DDS: отсчёты %2…%3, такт %4, по кругу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: слот %2: удержание %3 нс, слово %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: таблица модуляции, %n байт с адреса %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: память DDS, %n слов со слова %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: выбран слот %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ЛЧМ, верхняя частота %2 Гц (код %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЛЧМ: половина нарастания %1 мкс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЛЧМ: половина спада %1 мкс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЛЧМ: пуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы, %n отсчётов, %2 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы, %n отсчётов, %2 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы, %n отсчётов, %2 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы, %n отсчётов, %2 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы подготовлена, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы подготовлена, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция амплитуды из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция фазы из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция частоты из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция амплитуды из таблицы канала A, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция фазы из таблицы канала A, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция частоты из таблицы канала A, %n отсчётов</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: модуляция из таблицы остановлена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A и B: пуск модуляции из таблиц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A и B: модуляция из таблиц остановлена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: подстройка неизвестного параметра от входа, масштаб %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: подстройка амплитуды от входа, масштаб %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: подстройка фазы от входа, масштаб %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: подстройка частоты от входа, масштаб %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: внешняя модуляция неизвестного параметра, масштаб %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: внешняя модуляция амплитуды, масштаб %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: внешняя модуляция фазы, масштаб %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: внешняя модуляция частоты, масштаб %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A: внешняя модуляция неизвестного параметра суммой входов 1 и 2, масштабы %1 и %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A: внешняя модуляция амплитуды суммой входов 1 и 2, масштабы %1 и %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A: внешняя модуляция фазы суммой входов 1 и 2, масштабы %1 и %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A: внешняя модуляция частоты суммой входов 1 и 2, масштабы %1 и %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция неизвестного параметра от входа 1, масштаб %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция амплитуды от входа 1, масштаб %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция фазы от входа 1, масштаб %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция частоты от входа 1, масштаб %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция, масштабы %1 и %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>манипуляция: времена от внешнего входа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: управляющее слово %2, ЛЧМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: управляющее слово %2, манипуляция фазы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: управляющее слово %2, манипуляция частоты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: управляющее слово %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сброс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>внешняя опорная частота, множитель %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чтение АЦП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обновление DDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пустой кадр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестная команда: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>данные, %n байт</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>ответ АЦП не получен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ответ АЦП %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Не удалось записать файл параметров %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл параметров %1
Причина: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>&quot;%1&quot; не является числом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В поле &quot;%1&quot; должно быть число.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В поле &quot;%1&quot; должно быть число, а не &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFailureText</name>
    <message>
        <source>Устройство FTDI не найдено: проверьте, что генератор подключён к порту USB и включён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет доступа к устройству USB: установите пакет zypanel (или его правило udev) и заново подключите генератор.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устройство занято: его уже открыла другая программа.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось отключить от устройства драйвер последовательного порта ядра.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось получить список устройств USB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устройство не приняло начальные настройки: заново подключите генератор.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без серийного номера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устройство FTDI с серийным номером %1 не найдено: проверьте, что генератор подключён к порту USB и включён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устройство FTDI с серийным номером %1 не найдено. Подключены: %2. Выберите прибор на странице &quot;Прибор&quot; окна &quot;Параметры&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ошибка при записи файла настроек: неверная длина записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не является файлом настроек генератора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл настроек обрывается в заголовке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия файла настроек %1 не поддерживается (нужна %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл настроек повреждён: в нём %1 байт из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл настроек повреждён: в нём есть нечисловое или бесконечное значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2 вне списка значений %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2 Гц вне диапазона %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2 кГц вне диапазона %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2 МГц вне диапазона %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2 % вне диапазона %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2° вне диапазона %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2 мс вне диапазона %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2 мкс вне диапазона %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2 нс вне диапазона %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: %2 вне диапазона %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при чтении файла
Причина: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при открытии файла
Причина: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при записи файла настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при записи файла настроек. Файл не сохранён, прежний файл не изменён.
Причина: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать папку %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateWords</name>
    <message>
        <source>да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ручная подстройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутренняя модуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внешняя модуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внешняя модуляция суммой входов 1 и 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внешняя модуляция обоих каналов от входа 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЛЧМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Несущая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не задан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>идёт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>подготовлена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>идёт в обоих каналах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оба канала по таблице канала A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>остановлена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код центра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модуляция из таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка таймера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер таблицы, байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отсчётов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота модуляции, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код верхней частоты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхняя частота, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарастание: темп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарастание: шаг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарастание, мкс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спад: темп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спад: шаг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спад, мкс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Половина нарастания, мкс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Половина спада, мкс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>двоичная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>четверичная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пользовательская последовательность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не запущена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Манипуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Времена от внешнего входа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Такт, нс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проигрывание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>туда и обратно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по кругу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота повторения, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Позиция %1: удержание, нс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Позиция %1: фаза, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Позиция %1: частота, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>включён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код частоты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код уровня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код фазы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаза, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб входа 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тактовая частота, МГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опорная частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>внешняя, %1 МГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>внутренняя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибки протокола</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColorComboBox</name>
    <message>
        <source>Другой цвет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDMmain</name>
    <message>
        <source>Опорная частота &quot;%1&quot; в файле параметров %2 должна быть числом больше 0 и не больше %3 МГц.
Генератор тактируется от внутреннего источника опорной частоты: %4 МГц × %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результирующая частота %1 МГц (%2 МГц × %3) в файле параметров %4 выше наибольшей тактовой частоты генератора %5 МГц.
Генератор тактируется от внутреннего источника опорной частоты: %6 МГц × %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ручная подстройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутренняя модуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внешняя модуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перемодуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал %1: возможно переполнение регистра амплитуды.
Исправить уровень сигнала?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал %1: обнаружено наличие перемодуляции.
Исправить уровень сигнала?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Справка: Модуль управления УДГ Тайра-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Справка не установлена&lt;/h3&gt;&lt;p&gt;Нет файла %1&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLinkStatus</name>
    <message>
        <source>Связь потеряна %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь с генератором потеряна: выходы выключены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>генератор отключён или не отвечает (ошибка при записи команды)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>генератор отключён или не отвечает (ошибка при записи данных)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>генератор отключён или не отвечает (нет ответа на запрос)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>генератор отключён или не отвечает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь с генератором потеряна.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь с генератором потеряна: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Генератор уже подключён снова, выходы включены как до потери связи.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходы выключены. Программа подключится к генератору снова, как только он появится, и вернёт выходы в прежнее состояние.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходы выключены. Подключите генератор и выберите «Генератор → Подключиться».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключение к устройству</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Виртуальный прибор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидание прибора…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидание прибора %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет связи</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMonitorLogModel</name>
    <message>
        <source>ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Байты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбой</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScpiServerPort</name>
    <message>
        <source>не загружается модуль %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScpiTcpServer</name>
    <message>
        <source>«%1» — не IP-адрес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>служба Avahi не запущена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStepListModel</name>
    <message>
        <source>%1 → %2</source>
        <comment>a dwell raised to the time its row&apos;s update took</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновление строки заняло больше заданного времени: строка действовала %1 мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота A, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень A, дБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаза A, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота B, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень B, дБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаза B, °</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TZyGen4</name>
    <message>
        <source>Ошибка при записи команды в FTPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при записи данных в FTPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при чтении данных из FTPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переполнение делителя! (&gt; FF80 или &gt; FF00 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно создать таймер!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TchPage</name>
    <message>
        <source>±12,5%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±5,5°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±22,5°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±92 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±750 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±6 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±48 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±190 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±750 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; не является целым числом.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TchPageExtMod</name>
    <message>
        <source>Модуляция внешним сигналом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модулируемый параметр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Глубина модуляции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модуляция суммой сигналов со входов 1 и 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модуляция с внешнего входа 1 каналов A и B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Девиация фазы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Девиация частоты</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TchPageIntMod</name>
    <message>
        <source>Внутренняя модуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отсчеты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОЗУ МК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОЗУ ЦВС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модулирующий сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модулируемый параметр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота модуляции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Девиация частоты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Одинаковая модуляция каналов A и B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Девиация фазы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Глубина модуляции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скважность</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TchPageLFM</name>
    <message>
        <source>ЛЧМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхняя частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время нарастания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время на верхней частоте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время спада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время на нижней частоте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F, МГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T, мс</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TchPageLFMSync</name>
    <message>
        <source>Синхронная ЛЧМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔF, МГц</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TchPageTuning</name>
    <message>
        <source>Ручная подстройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подстраиваемый параметр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Глубина подстройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принять как параметр несущей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гц</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TchPageXSK</name>
    <message>
        <source>Режим модуляции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>МГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать времена с внешних входов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>О программе Модуль управления УДГ Тайра-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Универсальный Двухканальный Генератор Тайра-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модуль управления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия 1.0.2.20 (Spec. Ed.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Разработчики ZyPanel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMonitor</name>
    <message>
        <source>Монитор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние прибора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оба канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каналы в журнале</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фильтр журнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить трассу...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть трассу...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журнал обмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График канала A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График канала B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать трассу в файл %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трасса: %1; записей: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обмен с прибором; записей: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трасса: %1; записей: %2; в журнале последние %3; не показано, но учтено в состоянии и сохраняется: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обмен с прибором; записей: %1; в журнале последние %2; не показано и не сохраняется: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить трассу</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Трасса сохранена неполной: журнал хранит последние %n записей обмена, не сохранено: %1.
Состояние прибора по такой трассе может отличаться от настоящего.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Открыть трассу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трассы (*.trace *.txt);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Язык интерфейса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить параметры программы в файл
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Общие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалённое управление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать внешний источник опорной частоты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тактовая частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опорная частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>МГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результирующая частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключаться к генератору при старте программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включать выходы после загрузки настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстанавливать последние настройки при запуске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Менять несущую без сброса прибора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только для прибора, на котором вы это проверили: по своему устройству прибор сбрасывается при каждом изменении настроек.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переподключаться к прибору автоматически</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Когда связь с прибором потеряна, программа каждую секунду ищет его и подключается, как только он появится</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвета: Канал A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвета: Канал B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заголовок канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Активная панель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неактивная панель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опорная частота должна быть больше 0 МГц.
Исправьте значение в поле &quot;Опорная частота&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результирующая частота %1 МГц выше наибольшей тактовой частоты генератора %2 МГц.
Исправьте значение в поле &quot;Опорная частота&quot; или &quot;Множитель&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Генератор подключается через мост FTDI на порту USB. Выберите, к какому из них подключаться:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серийный номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первый найденный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не подключён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устройства FTDI не найдены.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сейчас программа работает с виртуальным прибором: выбранный прибор будет использоваться при запуске без --device sim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сейчас программа подключается к прибору %1, названному в командной строке. Выбор вступает в силу при следующем подключении.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбор вступает в силу при следующем подключении.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принимать команды SCPI по сети (VISA, PyVISA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес 127.0.0.1 открывает генератор только программам этого компьютера. Чтобы им управляли с других компьютеров, впишите адрес сетевого интерфейса (0.0.0.0 — все интерфейсы). Одновременно подключается один клиент.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmStepFill</name>
    <message>
        <source>мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить столбец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линейно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логарифмически</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число &amp;точек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Шаг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Столбец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С &amp;строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;От</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;До</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Масштаб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Множитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>От</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>До</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmStepList</name>
    <message>
        <source>Список шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Списки шагов (*.csv);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть список шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить список шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать список шагов из файла CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать список шагов в файл CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить строку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить пустую строку под текущей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить выделенные строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить столбец значениями от одного до другого</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота A, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пустая ячейка оставляет значение предыдущей строки; Delete очищает ячейки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Один раз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число раз:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>До остановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд и назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Вперёд и назад»: строки до последней, затем обратно до первой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Воспроизвести список шагов (после паузы — продолжить)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить на текущей строке с её значениями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закончить воспроизведение; значения последней строки остаются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v из %m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повтор:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порядок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Список &amp;шагов…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Список шагов|Таблица частот, уровней и фаз обоих каналов, воспроизводимая по шагам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть список шагов
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Список шагов — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Список шагов не сохранён: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить список шагов
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Список шагов не запущен: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прошло %1, осталось %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прошло %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Список шагов на паузе: строка %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Воспроизводится список шагов: строка %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZyPanel</name>
    <message>
        <source>Универсальный двухканальный генератор Тайра-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Монитор недоступен: не загружается модуль %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
