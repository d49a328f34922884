<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ChannelPlot</name>
    <message>
        <source>Время, мкс</source>
        <translation>Time, µs</translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation>Time, ms</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Уровень, %</source>
        <translation>Level, %</translation>
    </message>
    <message>
        <source>Фаза, °</source>
        <translation>Phase, °</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <source>Частота, кГц</source>
        <translation>Frequency, kHz</translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <source>%1: несущая</source>
        <translation>%1: carrier</translation>
    </message>
    <message>
        <source>%1: модуляция из таблицы</source>
        <translation>%1: table modulation</translation>
    </message>
    <message>
        <source>%1: синхронная ЛЧМ</source>
        <translation>%1: synchronous sweep</translation>
    </message>
    <message>
        <source>%1: ЛЧМ</source>
        <translation>%1: sweep</translation>
    </message>
    <message>
        <source>%1 (совпадает с %2)</source>
        <translation>%1 (same as %2)</translation>
    </message>
    <message>
        <source>%1: таблица DDS</source>
        <translation>%1: DDS table</translation>
    </message>
    <message>
        <source>%1: манипуляция</source>
        <translation>%1: keying</translation>
    </message>
    <message>
        <source>верх</source>
        <translation>upper limit</translation>
    </message>
    <message>
        <source>низ</source>
        <translation>lower limit</translation>
    </message>
    <message>
        <source>%1: подстройка</source>
        <translation>%1: tuning</translation>
    </message>
    <message>
        <source>отсчёт</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>%1: выход выключен</source>
        <translation>%1: output off</translation>
    </message>
    <message>
        <source>%1: внешняя модуляция</source>
        <translation>%1: external modulation</translation>
    </message>
</context>
<context>
    <name>FileCause</name>
    <message>
        <source>файл или папка не найдены</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл (канал или устройство)</source>
        <translation>not a regular file (a pipe or a device)</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>на диске недостаточно места</source>
        <translation>not enough space on the disk</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>превышен допустимый размер файла</source>
        <translation>file size limit exceeded</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>FrameMeaning</name>
    <message>
        <source>%1: уровень %2 % (код %3)</source>
        <translation>%1: level %2 % (code %3)</translation>
    </message>
    <message>
        <source>%1: частота %2 Гц (код %3)</source>
        <translation>%1: frequency %2 Hz (code %3)</translation>
    </message>
    <message>
        <source>%1: фаза %2° (код %3)</source>
        <translation>%1: phase %2° (code %3)</translation>
    </message>
    <message>
        <source>%1: центр модуляции, код %2</source>
        <translation>%1: modulation centre, code %2</translation>
    </message>
    <message>
        <source>%1: выход включён</source>
        <translation>%1: output on</translation>
    </message>
    <message>
        <source>%1: выход выключен</source>
        <translation>%1: output off</translation>
    </message>
    <message>
        <source>%1: ЛЧМ, нарастание: шаг %2, темп %3</source>
        <translation>%1: sweep, rise: step %2, rate %3</translation>
    </message>
    <message>
        <source>%1: ЛЧМ, спад: шаг %2, темп %3</source>
        <translation>%1: sweep, fall: step %2, rate %3</translation>
    </message>
    <message>
        <source>%1: таблица DDS: отсчёты %2…%3, такт %4, туда и обратно</source>
        <translation>%1: DDS table: readings %2…%3, clock %4, back and forth</translation>
    </message>
    <message>
        <source>%1: таблица DDS: отсчёты %2…%3, такт %4, по кругу</source>
        <translation>%1: DDS table: readings %2…%3, clock %4, in a loop</translation>
    </message>
    <message>
        <source>%1: слот %2: удержание %3 нс, слово %4</source>
        <translation>%1: slot %2: hold %3 ns, word %4</translation>
    </message>
    <message numerus="yes">
        <source>%1: таблица модуляции, %n байт с адреса %2</source>
        <translation>
            <numerusform>%1: modulation table, %n byte from address %2</numerusform>
            <numerusform>%1: modulation table, %n bytes from address %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: память DDS, %n слов со слова %2</source>
        <translation>
            <numerusform>%1: DDS memory, %n word from word %2</numerusform>
            <numerusform>%1: DDS memory, %n words from word %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: выбран слот %2</source>
        <translation>%1: slot %2 selected</translation>
    </message>
    <message>
        <source>%1: ЛЧМ, верхняя частота %2 Гц (код %3)</source>
        <translation>%1: sweep, top frequency %2 Hz (code %3)</translation>
    </message>
    <message>
        <source>ЛЧМ: половина нарастания %1 мкс</source>
        <translation>Sweep: half rise %1 µs</translation>
    </message>
    <message>
        <source>ЛЧМ: половина спада %1 мкс</source>
        <translation>Sweep: half fall %1 µs</translation>
    </message>
    <message>
        <source>ЛЧМ: пуск</source>
        <translation>Sweep: start</translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: modulation of an unknown parameter from the table, %n reading, %2 Hz</numerusform>
            <numerusform>%1: modulation of an unknown parameter from the table, %n readings, %2 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: amplitude modulation from the table, %n reading, %2 Hz</numerusform>
            <numerusform>%1: amplitude modulation from the table, %n readings, %2 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: phase modulation from the table, %n reading, %2 Hz</numerusform>
            <numerusform>%1: phase modulation from the table, %n readings, %2 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: frequency modulation from the table, %n reading, %2 Hz</numerusform>
            <numerusform>%1: frequency modulation from the table, %n readings, %2 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы, %n отсчётов</source>
        <translation>
            <numerusform>%1: modulation of an unknown parameter from the table, %n reading</numerusform>
            <numerusform>%1: modulation of an unknown parameter from the table, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы, %n отсчётов</source>
        <translation>
            <numerusform>%1: amplitude modulation from the table, %n reading</numerusform>
            <numerusform>%1: amplitude modulation from the table, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы, %n отсчётов</source>
        <translation>
            <numerusform>%1: phase modulation from the table, %n reading</numerusform>
            <numerusform>%1: phase modulation from the table, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы, %n отсчётов</source>
        <translation>
            <numerusform>%1: frequency modulation from the table, %n reading</numerusform>
            <numerusform>%1: frequency modulation from the table, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: modulation of an unknown parameter from the table armed, %n reading, %2 Hz</numerusform>
            <numerusform>%1: modulation of an unknown parameter from the table armed, %n readings, %2 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: amplitude modulation from the table armed, %n reading, %2 Hz</numerusform>
            <numerusform>%1: amplitude modulation from the table armed, %n readings, %2 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: phase modulation from the table armed, %n reading, %2 Hz</numerusform>
            <numerusform>%1: phase modulation from the table armed, %n readings, %2 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: frequency modulation from the table armed, %n reading, %2 Hz</numerusform>
            <numerusform>%1: frequency modulation from the table armed, %n readings, %2 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов</source>
        <translation>
            <numerusform>%1: modulation of an unknown parameter from the table armed, %n reading</numerusform>
            <numerusform>%1: modulation of an unknown parameter from the table armed, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов</source>
        <translation>
            <numerusform>%1: amplitude modulation from the table armed, %n reading</numerusform>
            <numerusform>%1: amplitude modulation from the table armed, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы подготовлена, %n отсчётов</source>
        <translation>
            <numerusform>%1: phase modulation from the table armed, %n reading</numerusform>
            <numerusform>%1: phase modulation from the table armed, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы подготовлена, %n отсчётов</source>
        <translation>
            <numerusform>%1: frequency modulation from the table armed, %n reading</numerusform>
            <numerusform>%1: frequency modulation from the table armed, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation>
            <numerusform>A and B: modulation of an unknown parameter from channel A&apos;s table, %n reading, %1 Hz</numerusform>
            <numerusform>A and B: modulation of an unknown parameter from channel A&apos;s table, %n readings, %1 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция амплитуды из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation>
            <numerusform>A and B: amplitude modulation from channel A&apos;s table, %n reading, %1 Hz</numerusform>
            <numerusform>A and B: amplitude modulation from channel A&apos;s table, %n readings, %1 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция фазы из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation>
            <numerusform>A and B: phase modulation from channel A&apos;s table, %n reading, %1 Hz</numerusform>
            <numerusform>A and B: phase modulation from channel A&apos;s table, %n readings, %1 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция частоты из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation>
            <numerusform>A and B: frequency modulation from channel A&apos;s table, %n reading, %1 Hz</numerusform>
            <numerusform>A and B: frequency modulation from channel A&apos;s table, %n readings, %1 Hz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов</source>
        <translation>
            <numerusform>A and B: modulation of an unknown parameter from channel A&apos;s table, %n reading</numerusform>
            <numerusform>A and B: modulation of an unknown parameter from channel A&apos;s table, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция амплитуды из таблицы канала A, %n отсчётов</source>
        <translation>
            <numerusform>A and B: amplitude modulation from channel A&apos;s table, %n reading</numerusform>
            <numerusform>A and B: amplitude modulation from channel A&apos;s table, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция фазы из таблицы канала A, %n отсчётов</source>
        <translation>
            <numerusform>A and B: phase modulation from channel A&apos;s table, %n reading</numerusform>
            <numerusform>A and B: phase modulation from channel A&apos;s table, %n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция частоты из таблицы канала A, %n отсчётов</source>
        <translation>
            <numerusform>A and B: frequency modulation from channel A&apos;s table, %n reading</numerusform>
            <numerusform>A and B: frequency modulation from channel A&apos;s table, %n readings</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: модуляция из таблицы остановлена</source>
        <translation>%1: table modulation stopped</translation>
    </message>
    <message>
        <source>A и B: пуск модуляции из таблиц</source>
        <translation>A and B: table modulation started</translation>
    </message>
    <message>
        <source>A и B: модуляция из таблиц остановлена</source>
        <translation>A and B: table modulation stopped</translation>
    </message>
    <message>
        <source>%1: подстройка неизвестного параметра от входа, масштаб %2</source>
        <translation>%1: tuning of an unknown parameter from the input, scale %2</translation>
    </message>
    <message>
        <source>%1: подстройка амплитуды от входа, масштаб %2</source>
        <translation>%1: amplitude tuning from the input, scale %2</translation>
    </message>
    <message>
        <source>%1: подстройка фазы от входа, масштаб %2</source>
        <translation>%1: phase tuning from the input, scale %2</translation>
    </message>
    <message>
        <source>%1: подстройка частоты от входа, масштаб %2</source>
        <translation>%1: frequency tuning from the input, scale %2</translation>
    </message>
    <message>
        <source>%1: внешняя модуляция неизвестного параметра, масштаб %2</source>
        <translation>%1: external modulation of an unknown parameter, scale %2</translation>
    </message>
    <message>
        <source>%1: внешняя модуляция амплитуды, масштаб %2</source>
        <translation>%1: external amplitude modulation, scale %2</translation>
    </message>
    <message>
        <source>%1: внешняя модуляция фазы, масштаб %2</source>
        <translation>%1: external phase modulation, scale %2</translation>
    </message>
    <message>
        <source>%1: внешняя модуляция частоты, масштаб %2</source>
        <translation>%1: external frequency modulation, scale %2</translation>
    </message>
    <message>
        <source>A: внешняя модуляция неизвестного параметра суммой входов 1 и 2, масштабы %1 и %2</source>
        <translation>A: external modulation of an unknown parameter by the sum of inputs 1 and 2, scales %1 and %2</translation>
    </message>
    <message>
        <source>A: внешняя модуляция амплитуды суммой входов 1 и 2, масштабы %1 и %2</source>
        <translation>A: external amplitude modulation by the sum of inputs 1 and 2, scales %1 and %2</translation>
    </message>
    <message>
        <source>A: внешняя модуляция фазы суммой входов 1 и 2, масштабы %1 и %2</source>
        <translation>A: external phase modulation by the sum of inputs 1 and 2, scales %1 and %2</translation>
    </message>
    <message>
        <source>A: внешняя модуляция частоты суммой входов 1 и 2, масштабы %1 и %2</source>
        <translation>A: external frequency modulation by the sum of inputs 1 and 2, scales %1 and %2</translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция неизвестного параметра от входа 1, масштаб %1</source>
        <translation>A and B: external modulation of an unknown parameter from input 1, scale %1</translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция амплитуды от входа 1, масштаб %1</source>
        <translation>A and B: external amplitude modulation from input 1, scale %1</translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция фазы от входа 1, масштаб %1</source>
        <translation>A and B: external phase modulation from input 1, scale %1</translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция частоты от входа 1, масштаб %1</source>
        <translation>A and B: external frequency modulation from input 1, scale %1</translation>
    </message>
    <message>
        <source>A и B: внешняя модуляция, масштабы %1 и %2</source>
        <translation>A and B: external modulation, scales %1 and %2</translation>
    </message>
    <message>
        <source>манипуляция: времена от внешнего входа</source>
        <translation>keying: times from the external input</translation>
    </message>
    <message>
        <source>%1: управляющее слово %2, ЛЧМ</source>
        <translation>%1: control word %2, sweep</translation>
    </message>
    <message>
        <source>%1: управляющее слово %2, манипуляция фазы</source>
        <translation>%1: control word %2, phase keying</translation>
    </message>
    <message>
        <source>%1: управляющее слово %2, манипуляция частоты</source>
        <translation>%1: control word %2, frequency keying</translation>
    </message>
    <message>
        <source>%1: управляющее слово %2</source>
        <translation>%1: control word %2</translation>
    </message>
    <message>
        <source>сброс</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>внешняя опорная частота, множитель %1</source>
        <translation>external reference, multiplier %1</translation>
    </message>
    <message>
        <source>чтение АЦП</source>
        <translation>ADC read</translation>
    </message>
    <message>
        <source>обновление DDS</source>
        <translation>DDS update</translation>
    </message>
    <message>
        <source>пустой кадр</source>
        <translation>empty frame</translation>
    </message>
    <message>
        <source>неизвестная команда: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message numerus="yes">
        <source>данные, %n байт</source>
        <translation>
            <numerusform>data, %n byte</numerusform>
            <numerusform>data, %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>ответ АЦП не получен</source>
        <translation>no ADC answer</translation>
    </message>
    <message>
        <source>ответ АЦП %1</source>
        <translation>ADC answer %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Не удалось записать файл параметров %1</source>
        <translation>Could not write the options file %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл параметров %1
Причина: %2</source>
        <translation>Could not write the options file %1
Reason: %2</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>&quot;%1&quot; не является числом.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>В поле &quot;%1&quot; должно быть число.</source>
        <translation>The field &quot;%1&quot; must hold a number.</translation>
    </message>
    <message>
        <source>В поле &quot;%1&quot; должно быть число, а не &quot;%2&quot;.</source>
        <translation>The field &quot;%1&quot; must hold a number, not &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>OpenFailureText</name>
    <message>
        <source>Устройство FTDI не найдено: проверьте, что генератор подключён к порту USB и включён.</source>
        <translation>No FTDI device found: check that the generator is plugged into a USB port and switched on.</translation>
    </message>
    <message>
        <source>Нет доступа к устройству USB: установите пакет zypanel (или его правило udev) и заново подключите генератор.</source>
        <translation>No access to the USB device: install the zypanel package (or its udev rule) and plug the generator in again.</translation>
    </message>
    <message>
        <source>Устройство занято: его уже открыла другая программа.</source>
        <translation>The device is busy: another program has opened it.</translation>
    </message>
    <message>
        <source>Не удалось отключить от устройства драйвер последовательного порта ядра.</source>
        <translation>The kernel&apos;s serial port driver could not be detached from the device.</translation>
    </message>
    <message>
        <source>Не удалось получить список устройств USB.</source>
        <translation>The list of USB devices could not be read.</translation>
    </message>
    <message>
        <source>Устройство не приняло начальные настройки: заново подключите генератор.</source>
        <translation>The device did not accept its initial settings: plug the generator in again.</translation>
    </message>
    <message>
        <source>без серийного номера</source>
        <translation>no serial number</translation>
    </message>
    <message>
        <source>Устройство FTDI с серийным номером %1 не найдено: проверьте, что генератор подключён к порту USB и включён.</source>
        <translation>No FTDI device with the serial number %1 found: check that the generator is plugged into a USB port and switched on.</translation>
    </message>
    <message>
        <source>Устройство FTDI с серийным номером %1 не найдено. Подключены: %2. Выберите прибор на странице &quot;Прибор&quot; окна &quot;Параметры&quot;.</source>
        <translation>No FTDI device with the serial number %1 found. Plugged in: %2. Choose the instrument on the &quot;Instrument&quot; page of the &quot;Options&quot; dialog.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ошибка при записи файла настроек: неверная длина записи</source>
        <translation>Error writing the settings file: wrong record length</translation>
    </message>
    <message>
        <source>Файл не является файлом настроек генератора</source>
        <translation>The file is not a generator settings file</translation>
    </message>
    <message>
        <source>Файл настроек обрывается в заголовке</source>
        <translation>The settings file ends within its header</translation>
    </message>
    <message>
        <source>Версия файла настроек %1 не поддерживается (нужна %2)</source>
        <translation>Settings file version %1 is not supported (version %2 is required)</translation>
    </message>
    <message>
        <source>Файл настроек повреждён: в нём %1 байт из %2</source>
        <translation>The settings file is damaged: it holds %1 of %2 bytes</translation>
    </message>
    <message>
        <source>Файл настроек повреждён: в нём есть нечисловое или бесконечное значение</source>
        <translation>The settings file is damaged: it holds a value that is not a number or is infinite</translation>
    </message>
    <message>
        <source>Поле %1: %2 вне списка значений %3</source>
        <translation>Field %1: %2 is not one of the values %3</translation>
    </message>
    <message>
        <source>Поле %1: %2 Гц вне диапазона %3</source>
        <translation>Field %1: %2 Hz is outside the range %3</translation>
    </message>
    <message>
        <source>Поле %1: %2 кГц вне диапазона %3</source>
        <translation>Field %1: %2 kHz is outside the range %3</translation>
    </message>
    <message>
        <source>Поле %1: %2 МГц вне диапазона %3</source>
        <translation>Field %1: %2 MHz is outside the range %3</translation>
    </message>
    <message>
        <source>Поле %1: %2 % вне диапазона %3</source>
        <translation>Field %1: %2 % is outside the range %3</translation>
    </message>
    <message>
        <source>Поле %1: %2° вне диапазона %3</source>
        <translation>Field %1: %2° is outside the range %3</translation>
    </message>
    <message>
        <source>Поле %1: %2 мс вне диапазона %3</source>
        <translation>Field %1: %2 ms is outside the range %3</translation>
    </message>
    <message>
        <source>Поле %1: %2 мкс вне диапазона %3</source>
        <translation>Field %1: %2 µs is outside the range %3</translation>
    </message>
    <message>
        <source>Поле %1: %2 нс вне диапазона %3</source>
        <translation>Field %1: %2 ns is outside the range %3</translation>
    </message>
    <message>
        <source>Поле %1: %2 вне диапазона %3</source>
        <translation>Field %1: %2 is outside the range %3</translation>
    </message>
    <message>
        <source>Ошибка при чтении файла
Причина: %1</source>
        <translation>Error reading the file
Reason: %1</translation>
    </message>
    <message>
        <source>Ошибка при открытии файла
Причина: %1</source>
        <translation>Error opening the file
Reason: %1</translation>
    </message>
    <message>
        <source>Ошибка при записи файла настроек</source>
        <translation>Error writing the settings file</translation>
    </message>
    <message>
        <source>Ошибка при записи файла настроек. Файл не сохранён, прежний файл не изменён.
Причина: %1</source>
        <translation>Error writing the settings file. The file was not saved; the previous file is unchanged.
Reason: %1</translation>
    </message>
    <message>
        <source>Не удалось создать папку %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
</context>
<context>
    <name>StateWords</name>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Ручная подстройка</source>
        <translation>Manual tuning</translation>
    </message>
    <message>
        <source>Внутренняя модуляция</source>
        <translation>Internal modulation</translation>
    </message>
    <message>
        <source>Внешняя модуляция</source>
        <translation>External modulation</translation>
    </message>
    <message>
        <source>Внешняя модуляция суммой входов 1 и 2</source>
        <translation>External modulation by the sum of inputs 1 and 2</translation>
    </message>
    <message>
        <source>Внешняя модуляция обоих каналов от входа 1</source>
        <translation>External modulation of both channels from input 1</translation>
    </message>
    <message>
        <source>ЛЧМ</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>xSK</source>
        <translation>xSK</translation>
    </message>
    <message>
        <source>Несущая</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>не задан</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>идёт</source>
        <translation>running</translation>
    </message>
    <message>
        <source>подготовлена</source>
        <translation>armed</translation>
    </message>
    <message>
        <source>идёт в обоих каналах</source>
        <translation>running in both channels</translation>
    </message>
    <message>
        <source>оба канала по таблице канала A</source>
        <translation>both channels from channel A&apos;s table</translation>
    </message>
    <message>
        <source>остановлена</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Код центра</source>
        <translation>Centre code</translation>
    </message>
    <message>
        <source>Модуляция из таблицы</source>
        <translation>Table modulation</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Загрузка таймера</source>
        <translation>Timer load</translation>
    </message>
    <message>
        <source>Начало таблицы</source>
        <translation>Table start</translation>
    </message>
    <message>
        <source>Размер таблицы, байт</source>
        <translation>Table size, bytes</translation>
    </message>
    <message>
        <source>Отсчётов</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Частота модуляции, Гц</source>
        <translation>Modulation frequency, Hz</translation>
    </message>
    <message>
        <source>Код верхней частоты</source>
        <translation>Top frequency code</translation>
    </message>
    <message>
        <source>Верхняя частота, Гц</source>
        <translation>Top frequency, Hz</translation>
    </message>
    <message>
        <source>Нарастание: темп</source>
        <translation>Rise: rate</translation>
    </message>
    <message>
        <source>Нарастание: шаг</source>
        <translation>Rise: step</translation>
    </message>
    <message>
        <source>Нарастание, мкс</source>
        <translation>Rise, µs</translation>
    </message>
    <message>
        <source>Спад: темп</source>
        <translation>Fall: rate</translation>
    </message>
    <message>
        <source>Спад: шаг</source>
        <translation>Fall: step</translation>
    </message>
    <message>
        <source>Спад, мкс</source>
        <translation>Fall, µs</translation>
    </message>
    <message>
        <source>Половина нарастания, мкс</source>
        <translation>Half rise, µs</translation>
    </message>
    <message>
        <source>Половина спада, мкс</source>
        <translation>Half fall, µs</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>двоичная</source>
        <translation>binary</translation>
    </message>
    <message>
        <source>четверичная</source>
        <translation>quaternary</translation>
    </message>
    <message>
        <source>пользовательская последовательность</source>
        <translation>user sequence</translation>
    </message>
    <message>
        <source>не запущена</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>Манипуляция</source>
        <translation>Keying</translation>
    </message>
    <message>
        <source>Времена от внешнего входа</source>
        <translation>Times from the external input</translation>
    </message>
    <message>
        <source>Такт, нс</source>
        <translation>Clock, ns</translation>
    </message>
    <message>
        <source>Проигрывание</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>туда и обратно</source>
        <translation>back and forth</translation>
    </message>
    <message>
        <source>по кругу</source>
        <translation>in a loop</translation>
    </message>
    <message>
        <source>Частота повторения, Гц</source>
        <translation>Repetition frequency, Hz</translation>
    </message>
    <message>
        <source>Позиция %1: удержание, нс</source>
        <translation>Step %1: hold, ns</translation>
    </message>
    <message>
        <source>Позиция %1: фаза, °</source>
        <translation>Step %1: phase, °</translation>
    </message>
    <message>
        <source>Позиция %1: частота, Гц</source>
        <translation>Step %1: frequency, Hz</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>включён</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выключен</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Код частоты</source>
        <translation>Frequency code</translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <source>Код уровня</source>
        <translation>Level code</translation>
    </message>
    <message>
        <source>Уровень, %</source>
        <translation>Level, %</translation>
    </message>
    <message>
        <source>Код фазы</source>
        <translation>Phase code</translation>
    </message>
    <message>
        <source>Фаза, °</source>
        <translation>Phase, °</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Масштаб входа 2</source>
        <translation>Input 2 scale</translation>
    </message>
    <message>
        <source>Тактовая частота, МГц</source>
        <translation>Clock frequency, MHz</translation>
    </message>
    <message>
        <source>Опорная частота</source>
        <translation>Reference frequency</translation>
    </message>
    <message>
        <source>внешняя, %1 МГц</source>
        <translation>external, %1 MHz</translation>
    </message>
    <message>
        <source>внутренняя</source>
        <translation>internal</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Ошибки протокола</source>
        <translation>Protocol errors</translation>
    </message>
</context>
<context>
    <name>StepFill</name>
    <message>
        <source>Начало, конец и шаг должны быть числами</source>
        <translation>Start, end and step must be numbers</translation>
    </message>
    <message>
        <source>Число точек должно быть от 2 до %1</source>
        <translation>The number of points must be from 2 to %1</translation>
    </message>
    <message>
        <source>Шаг должен быть больше 0 (в логарифмическом масштабе — множитель больше 1)</source>
        <translation>The step must be above 0 (on a logarithmic scale, a factor above 1)</translation>
    </message>
    <message>
        <source>В логарифмическом масштабе начало и конец должны быть одного знака, не 0</source>
        <translation>On a logarithmic scale, start and end must have the same sign and must not be 0</translation>
    </message>
</context>
<context>
    <name>StepList</name>
    <message>
        <source>Время</source>
        <translation>Dwell</translation>
    </message>
    <message>
        <source>Частота %1</source>
        <translation>Frequency %1</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Фаза %1</source>
        <translation>Phase %1</translation>
    </message>
    <message>
        <source>время</source>
        <translation>dwell</translation>
    </message>
    <message>
        <source>частота %1</source>
        <translation>frequency %1</translation>
    </message>
    <message>
        <source>уровень %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>фаза %1</source>
        <translation>phase %1</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2 (%3)</source>
        <translation>Row %1, column %2 (%3)</translation>
    </message>
    <message>
        <source>Строка %1 (%2)</source>
        <translation>Row %1 (%2)</translation>
    </message>
    <message>
        <source>Столбец %1 (%2)</source>
        <translation>Column %1 (%2)</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Столбец %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>%1: «%2» — не число</source>
        <translation>%1: “%2” is not a number</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>%1: %2 мс вне диапазона %3</source>
        <translation>%1: %2 ms is outside the range %3</translation>
    </message>
    <message>
        <source>%1 мс вне диапазона %2</source>
        <translation>%1 ms is outside the range %2</translation>
    </message>
    <message>
        <source>%1: %2 кГц вне диапазона %3</source>
        <translation>%1: %2 kHz is outside the range %3</translation>
    </message>
    <message>
        <source>%1 кГц вне диапазона %2</source>
        <translation>%1 kHz is outside the range %2</translation>
    </message>
    <message>
        <source>%1: %2 дБ вне диапазона %3</source>
        <translation>%1: %2 dB is outside the range %3</translation>
    </message>
    <message>
        <source>%1 дБ вне диапазона %2</source>
        <translation>%1 dB is outside the range %2</translation>
    </message>
    <message>
        <source>%1: %2° вне диапазона %3</source>
        <translation>%1: %2° is outside the range %3</translation>
    </message>
    <message>
        <source>%1° вне диапазона %2</source>
        <translation>%1° is outside the range %2</translation>
    </message>
    <message>
        <source>%1: лишняя ячейка «%2»</source>
        <translation>%1: extra cell “%2”</translation>
    </message>
    <message>
        <source>лишняя ячейка «%1»</source>
        <translation>extra cell “%1”</translation>
    </message>
    <message>
        <source>%1: неизвестный столбец «%2»</source>
        <translation>%1: unknown column “%2”</translation>
    </message>
    <message>
        <source>неизвестный столбец «%1»</source>
        <translation>unknown column “%1”</translation>
    </message>
    <message>
        <source>%1: столбец «%2» уже был</source>
        <translation>%1: column “%2” is given twice</translation>
    </message>
    <message>
        <source>столбец «%1» уже был</source>
        <translation>column “%1” is given twice</translation>
    </message>
    <message>
        <source>Строк больше %1</source>
        <translation>More than %1 rows</translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл: %1</source>
        <translation>Could not read the file: %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл: %1</source>
        <translation>Could not write the file: %1</translation>
    </message>
    <message>
        <source>В списке нет ни одного шага</source>
        <translation>The list has no steps</translation>
    </message>
    <message>
        <source>Генератор не подключён</source>
        <translation>The generator is not connected</translation>
    </message>
</context>
<context>
    <name>TColorComboBox</name>
    <message>
        <source>Другой цвет</source>
        <translation>Other colour</translation>
    </message>
</context>
<context>
    <name>TDMmain</name>
    <message>
        <source>Опорная частота &quot;%1&quot; в файле параметров %2 должна быть числом больше 0 и не больше %3 МГц.
Генератор тактируется от внутреннего источника опорной частоты: %4 МГц × %5.</source>
        <translation>The reference frequency &quot;%1&quot; in the options file %2 must be a number above 0 and not above %3 MHz.
The generator is clocked from the internal reference: %4 MHz × %5.</translation>
    </message>
    <message>
        <source>Результирующая частота %1 МГц (%2 МГц × %3) в файле параметров %4 выше наибольшей тактовой частоты генератора %5 МГц.
Генератор тактируется от внутреннего источника опорной частоты: %6 МГц × %7.</source>
        <translation>The resulting frequency %1 MHz (%2 MHz × %3) in the options file %4 is above the generator&apos;s highest clock frequency of %5 MHz.
The generator is clocked from the internal reference: %6 MHz × %7.</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ручная подстройка</source>
        <translation>Manual tuning</translation>
    </message>
    <message>
        <source>Внутренняя модуляция</source>
        <translation>Internal modulation</translation>
    </message>
    <message>
        <source>Внешняя модуляция</source>
        <translation>External modulation</translation>
    </message>
    <message>
        <source>Перемодуляция</source>
        <translation>Overmodulation</translation>
    </message>
    <message>
        <source>Канал %1: возможно переполнение регистра амплитуды.
Исправить уровень сигнала?</source>
        <translation>Channel %1: the amplitude register may overflow.
Correct the signal level?</translation>
    </message>
    <message>
        <source>Канал %1: обнаружено наличие перемодуляции.
Исправить уровень сигнала?</source>
        <translation>Channel %1: overmodulation detected.
Correct the signal level?</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Справка: Модуль управления УДГ Тайра-9</source>
        <translation>Help: Taira-9 Control Module</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Справка не установлена&lt;/h3&gt;&lt;p&gt;Нет файла %1&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Help is not installed&lt;/h3&gt;&lt;p&gt;The file %1 is missing&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLinkStatus</name>
    <message>
        <source>Связь потеряна %1: %2</source>
        <translation>Link lost %1: %2</translation>
    </message>
    <message>
        <source>Связь с генератором потеряна: выходы выключены</source>
        <translation>Link to the generator lost: outputs off</translation>
    </message>
    <message>
        <source>генератор отключён или не отвечает (ошибка при записи команды)</source>
        <translation>the generator is disconnected or does not answer (error writing a command)</translation>
    </message>
    <message>
        <source>генератор отключён или не отвечает (ошибка при записи данных)</source>
        <translation>the generator is disconnected or does not answer (error writing data)</translation>
    </message>
    <message>
        <source>генератор отключён или не отвечает (нет ответа на запрос)</source>
        <translation>the generator is disconnected or does not answer (no reply to a request)</translation>
    </message>
    <message>
        <source>генератор отключён или не отвечает</source>
        <translation>the generator is disconnected or does not answer</translation>
    </message>
    <message>
        <source>Связь с генератором потеряна.</source>
        <translation>The link to the generator was lost.</translation>
    </message>
    <message>
        <source>Связь с генератором потеряна: %1.</source>
        <translation>The link to the generator was lost: %1.</translation>
    </message>
    <message>
        <source>Генератор уже подключён снова, выходы включены как до потери связи.</source>
        <translation>The generator is connected again; the outputs are on as they were before the link was lost.</translation>
    </message>
    <message>
        <source>Выходы выключены. Программа подключится к генератору снова, как только он появится, и вернёт выходы в прежнее состояние.</source>
        <translation>The outputs are off. The program will connect to the generator again as soon as it appears and restore the outputs as they were.</translation>
    </message>
    <message>
        <source>Выходы выключены. Подключите генератор и выберите «Генератор → Подключиться».</source>
        <translation>The outputs are off. Plug in the generator and choose &quot;Generator → Connect&quot;.</translation>
    </message>
    <message>
        <source>Подключение к устройству</source>
        <translation>Connecting to the device</translation>
    </message>
    <message>
        <source>Виртуальный прибор</source>
        <translation>Virtual instrument</translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Ожидание прибора…</source>
        <translation>Waiting for the instrument…</translation>
    </message>
    <message>
        <source>Ожидание прибора %1…</source>
        <translation>Waiting for instrument %1…</translation>
    </message>
    <message>
        <source>Нет связи</source>
        <translation>Not connected</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TMonitorLogModel</name>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation>Time, ms</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Байты</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Сбой</source>
        <translation>Failure</translation>
    </message>
</context>
<context>
    <name>TRemoteControl</name>
    <message>
        <source>SCPI: не удалось открыть %1:%2 (%3)</source>
        <translation>SCPI: %1:%2 could not be opened (%3)</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>SCPI: %1, клиент подключён</source>
        <translation>SCPI: %1, client connected</translation>
    </message>
    <message>
        <source>SCPI: %1, ждёт клиента</source>
        <translation>SCPI: %1, waiting for a client</translation>
    </message>
    <message>
        <source>SCPI: %1, клиент подключён; в сети не объявлен (%2)</source>
        <translation>SCPI: %1, client connected; not announced on the network (%2)</translation>
    </message>
    <message>
        <source>SCPI: %1, ждёт клиента; в сети не объявлен (%2)</source>
        <translation>SCPI: %1, waiting for a client; not announced on the network (%2)</translation>
    </message>
</context>
<context>
    <name>TScpiServerPort</name>
    <message>
        <source>не загружается модуль %1: %2</source>
        <translation>the module %1 cannot be loaded: %2</translation>
    </message>
</context>
<context>
    <name>TScpiTcpServer</name>
    <message>
        <source>«%1» — не IP-адрес</source>
        <translation>&quot;%1&quot; is not an IP address</translation>
    </message>
    <message>
        <source>служба Avahi не запущена</source>
        <translation>the Avahi daemon is not running</translation>
    </message>
</context>
<context>
    <name>TSetupFiles</name>
    <message>
        <source>Настройки генератора (*.zg4)</source>
        <translation>Generator set-up (*.zg4)</translation>
    </message>
    <message>
        <source>Настройки генератора</source>
        <translation>Generator set-up</translation>
    </message>
    <message>
        <source>&amp;Открыть настройки…</source>
        <translation>&amp;Open Set-up…</translation>
    </message>
    <message>
        <source>Открыть настройки|Загрузка настроек генератора из файла</source>
        <translation>Open Set-up|Load the generator set-up from a file</translation>
    </message>
    <message>
        <source>&amp;Сохранить настройки</source>
        <translation>&amp;Save Set-up</translation>
    </message>
    <message>
        <source>Сохранить настройки|Сохранение настроек генератора в файл</source>
        <translation>Save Set-up|Save the generator set-up in a file</translation>
    </message>
    <message>
        <source>Сохранить настройки &amp;как…</source>
        <translation>Save Set-up &amp;As…</translation>
    </message>
    <message>
        <source>Сохранить настройки как|Сохранение настроек генератора в другой файл</source>
        <translation>Save Set-up As|Save the generator set-up in another file</translation>
    </message>
    <message>
        <source>&amp;Недавние файлы</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>Последние открытые и сохранённые файлы настроек</source>
        <translation>The set-up files last opened and saved</translation>
    </message>
    <message>
        <source>Открыть настройки</source>
        <translation>Open Set-up</translation>
    </message>
    <message>
        <source>Настройки загружены из %1</source>
        <translation>Set-up loaded from %1</translation>
    </message>
    <message>
        <source>Последние настройки не восстановлены: %1. Файл переименован в %2</source>
        <translation>Last set-up not restored: %1. The file was renamed %2</translation>
    </message>
    <message>
        <source>Последние настройки не восстановлены: %1</source>
        <translation>Last set-up not restored: %1</translation>
    </message>
    <message>
        <source>Восстановлены последние настройки; выходы выключены</source>
        <translation>Last set-up restored; outputs off</translation>
    </message>
    <message>
        <source>Сохранить настройки</source>
        <translation>Save Set-up</translation>
    </message>
    <message>
        <source>Не удалось открыть настройки из файла
%1
%2</source>
        <translation>The set-up could not be opened from the file
%1
%2</translation>
    </message>
    <message>
        <source>Настройки загружены из %1; выходы включены</source>
        <translation>Set-up loaded from %1; outputs on</translation>
    </message>
    <message>
        <source>Настройки загружены из %1; выходы выключены</source>
        <translation>Set-up loaded from %1; outputs off</translation>
    </message>
    <message>
        <source>Не удалось сохранить настройки в файл
%1
%2</source>
        <translation>The set-up could not be saved in the file
%1
%2</translation>
    </message>
    <message>
        <source>Настройки сохранены в %1</source>
        <translation>Set-up saved in %1</translation>
    </message>
    <message>
        <source>Открыть настройки из этого файла</source>
        <translation>Open the set-up from this file</translation>
    </message>
    <message>
        <source>(нет)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>TSetupUndo</name>
    <message>
        <source>частота канала %1</source>
        <translation>frequency of channel %1</translation>
    </message>
    <message>
        <source>уровень канала %1</source>
        <translation>level of channel %1</translation>
    </message>
    <message>
        <source>фаза канала %1</source>
        <translation>phase of channel %1</translation>
    </message>
    <message>
        <source>подстройка канала %1</source>
        <translation>tuning of channel %1</translation>
    </message>
    <message>
        <source>внутренняя модуляция канала %1</source>
        <translation>internal modulation of channel %1</translation>
    </message>
    <message>
        <source>внешняя модуляция канала %1</source>
        <translation>external modulation of channel %1</translation>
    </message>
    <message>
        <source>ЛЧМ канала %1</source>
        <translation>sweep of channel %1</translation>
    </message>
    <message>
        <source>манипуляция канала %1</source>
        <translation>keying of channel %1</translation>
    </message>
    <message>
        <source>настройки канала %1</source>
        <translation>set-up of channel %1</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Отменить|Возврат к предыдущим настройкам прибора</source>
        <translation>Undo|Return to the instrument&apos;s previous set-up</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Повторить|Возврат отменённых настроек прибора</source>
        <translation>Redo|Bring back the set-up that was undone</translation>
    </message>
    <message>
        <source>открыт %1</source>
        <translation>opened %1</translation>
    </message>
    <message>
        <source>удалённый клиент</source>
        <translation>remote client</translation>
    </message>
    <message>
        <source>выход канала %1</source>
        <translation>output of channel %1</translation>
    </message>
    <message>
        <source>режим канала %1</source>
        <translation>mode of channel %1</translation>
    </message>
    <message>
        <source>дуплексная модуляция</source>
        <translation>duplex modulation</translation>
    </message>
    <message>
        <source>параметры генератора</source>
        <translation>generator options</translation>
    </message>
    <message>
        <source>настройки обоих каналов</source>
        <translation>set-up of both channels</translation>
    </message>
    <message>
        <source>настройки прибора</source>
        <translation>instrument set-up</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>Отменить %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Повторить %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>TStepListModel</name>
    <message>
        <source>%1 → %2</source>
        <comment>a dwell raised to the time its row&apos;s update took</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Обновление строки заняло больше заданного времени: строка действовала %1 мс</source>
        <translation>The row&apos;s update took longer than its dwell: the row was in effect for %1 ms</translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation>Dwell, ms</translation>
    </message>
    <message>
        <source>Частота A, кГц</source>
        <translation>Frequency A, kHz</translation>
    </message>
    <message>
        <source>Уровень A, дБ</source>
        <translation>Level A, dB</translation>
    </message>
    <message>
        <source>Фаза A, °</source>
        <translation>Phase A, °</translation>
    </message>
    <message>
        <source>Частота B, кГц</source>
        <translation>Frequency B, kHz</translation>
    </message>
    <message>
        <source>Уровень B, дБ</source>
        <translation>Level B, dB</translation>
    </message>
    <message>
        <source>Фаза B, °</source>
        <translation>Phase B, °</translation>
    </message>
</context>
<context>
    <name>TStepRunGuard</name>
    <message>
        <source>Список шагов на паузе: строка %1 из %2</source>
        <translation>Step list paused: row %1 of %2</translation>
    </message>
    <message>
        <source>Воспроизводится список шагов: строка %1 из %2</source>
        <translation>Playing the step list: row %1 of %2</translation>
    </message>
</context>
<context>
    <name>TZyGen4</name>
    <message>
        <source>Ошибка при записи команды в FTPort</source>
        <translation>Error writing a command to FTPort</translation>
    </message>
    <message>
        <source>Ошибка при записи данных в FTPort</source>
        <translation>Error writing data to FTPort</translation>
    </message>
    <message>
        <source>Ошибка при чтении данных из FTPort</source>
        <translation>Error reading data from FTPort</translation>
    </message>
    <message>
        <source>Переполнение делителя! (&gt; FF80 или &gt; FF00 )</source>
        <translation>Divider overflow! (&gt; FF80 or &gt; FF00)</translation>
    </message>
    <message>
        <source>Невозможно создать таймер!</source>
        <translation>Cannot create a timer!</translation>
    </message>
</context>
<context>
    <name>TchPage</name>
    <message>
        <source>±12,5%</source>
        <translation>±12.5%</translation>
    </message>
    <message>
        <source>±5,5°</source>
        <translation>±5.5°</translation>
    </message>
    <message>
        <source>±22,5°</source>
        <translation>±22.5°</translation>
    </message>
    <message>
        <source>±92 Гц</source>
        <translation>±92 Hz</translation>
    </message>
    <message>
        <source>±750 Гц</source>
        <translation>±750 Hz</translation>
    </message>
    <message>
        <source>±6 кГц</source>
        <translation>±6 kHz</translation>
    </message>
    <message>
        <source>±48 кГц</source>
        <translation>±48 kHz</translation>
    </message>
    <message>
        <source>±190 кГц</source>
        <translation>±190 kHz</translation>
    </message>
    <message>
        <source>±750 кГц</source>
        <translation>±750 kHz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не является целым числом.</source>
        <translation>&quot;%1&quot; is not a whole number.</translation>
    </message>
</context>
<context>
    <name>TchPageExtMod</name>
    <message>
        <source>Модуляция внешним сигналом</source>
        <translation>Modulation by an external signal</translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Модулируемый параметр</source>
        <translation>Modulated parameter</translation>
    </message>
    <message>
        <source>Глубина модуляции</source>
        <translation>Modulation depth</translation>
    </message>
    <message>
        <source>Модуляция суммой сигналов со входов 1 и 2</source>
        <translation>Modulation by the sum of inputs 1 and 2</translation>
    </message>
    <message>
        <source>Модуляция с внешнего входа 1 каналов A и B</source>
        <translation>Modulation of channels A and B from external input 1</translation>
    </message>
    <message>
        <source>Девиация фазы</source>
        <translation>Phase deviation</translation>
    </message>
    <message>
        <source>Девиация частоты</source>
        <translation>Frequency deviation</translation>
    </message>
</context>
<context>
    <name>TchPageIntMod</name>
    <message>
        <source>Внутренняя модуляция</source>
        <translation>Internal modulation</translation>
    </message>
    <message>
        <source>Отсчеты</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>ОЗУ МК</source>
        <translation>MCU RAM</translation>
    </message>
    <message>
        <source>ОЗУ ЦВС</source>
        <translation>DDS RAM</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Использовано</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Треугольник</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Модулирующий сигнал</source>
        <translation>Modulating signal</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Модулируемый параметр</source>
        <translation>Modulated parameter</translation>
    </message>
    <message>
        <source>Частота модуляции</source>
        <translation>Modulation frequency</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Девиация частоты</source>
        <translation>Frequency deviation</translation>
    </message>
    <message>
        <source>Коэффициент</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Одинаковая модуляция каналов A и B</source>
        <translation>Same modulation on channels A and B</translation>
    </message>
    <message>
        <source>Девиация фазы</source>
        <translation>Phase deviation</translation>
    </message>
    <message>
        <source>Глубина модуляции</source>
        <translation>Modulation depth</translation>
    </message>
    <message>
        <source>Скважность</source>
        <translation>Duty ratio</translation>
    </message>
</context>
<context>
    <name>TchPageLFM</name>
    <message>
        <source>ЛЧМ</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Верхняя частота</source>
        <translation>Stop frequency</translation>
    </message>
    <message>
        <source>Нижняя частота</source>
        <translation>Start frequency</translation>
    </message>
    <message>
        <source>Время нарастания</source>
        <translation>Rise time</translation>
    </message>
    <message>
        <source>Время на верхней частоте</source>
        <translation>Dwell at the stop frequency</translation>
    </message>
    <message>
        <source>Время спада</source>
        <translation>Fall time</translation>
    </message>
    <message>
        <source>Время на нижней частоте</source>
        <translation>Dwell at the start frequency</translation>
    </message>
    <message>
        <source>F, МГц</source>
        <translation>F, MHz</translation>
    </message>
    <message>
        <source>T, мс</source>
        <translation>T, ms</translation>
    </message>
</context>
<context>
    <name>TchPageLFMSync</name>
    <message>
        <source>Синхронная ЛЧМ</source>
        <translation>Synchronous sweep</translation>
    </message>
    <message>
        <source>ΔF, МГц</source>
        <translation>ΔF, MHz</translation>
    </message>
</context>
<context>
    <name>TchPageTuning</name>
    <message>
        <source>Ручная подстройка</source>
        <translation>Manual tuning</translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Подстраиваемый параметр</source>
        <translation>Tuned parameter</translation>
    </message>
    <message>
        <source>Глубина подстройки</source>
        <translation>Tuning range</translation>
    </message>
    <message>
        <source>Принять как параметр несущей</source>
        <translation>Take as the carrier value</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
</context>
<context>
    <name>TchPageXSK</name>
    <message>
        <source>Режим модуляции</source>
        <translation>Keying mode</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>мкс</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Использовать времена с внешних входов</source>
        <translation>Use times from the external inputs</translation>
    </message>
</context>
<context>
    <name>TframeCh</name>
    <message>
        <source>Канал</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Выход канала</source>
        <translation>Channel output</translation>
    </message>
    <message>
        <source>Управление состоянием выхода канала</source>
        <translation>Switches the channel&apos;s output on and off</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Несущая частота</source>
        <translation>Carrier frequency</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Уровень сигнала</source>
        <translation>Signal level</translation>
    </message>
    <message>
        <source>Начальная фаза</source>
        <translation>Start phase</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ручная подстройка</source>
        <translation>Manual tuning</translation>
    </message>
    <message>
        <source>Внутренняя модуляция</source>
        <translation>Internal modulation</translation>
    </message>
    <message>
        <source>Внешняя модуляция</source>
        <translation>External modulation</translation>
    </message>
    <message>
        <source>ЛЧМ</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Частота %1 МГц вне диапазона 0…%2 МГц; оставлена %3 МГц</source>
        <translation>Frequency %1 MHz outside the range 0…%2 MHz; %3 MHz kept</translation>
    </message>
    <message>
        <source>Уровень %1 dB выше 0 dB; оставлен %2 dB</source>
        <translation>Level %1 dB above 0 dB; %2 dB kept</translation>
    </message>
    <message>
        <source>Фаза %1° вне диапазона 0…%2°; оставлена %3°</source>
        <translation>Phase %1° outside the range 0…%2°; %3° kept</translation>
    </message>
    <message>
        <source>Генератор не подключён: выход канала %1 не включён</source>
        <translation>Generator not connected: output of channel %1 not switched on</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>О программе Модуль управления УДГ Тайра-9</source>
        <translation>About Taira-9 Control Module</translation>
    </message>
    <message>
        <source>Универсальный Двухканальный Генератор Тайра-9</source>
        <translation>Taira-9 Universal Dual-Channel Generator</translation>
    </message>
    <message>
        <source>Модуль управления</source>
        <translation>Control Module</translation>
    </message>
    <message>
        <source>Версия 1.0.2.20 (Spec. Ed.)</source>
        <translation>Version 1.0.2.20 (Spec. Ed.)</translation>
    </message>
    <message>
        <source>© Разработчики ZyPanel</source>
        <translation>© The ZyPanel developers</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Универсальный двухканальный генератор Тайра-9</source>
        <translation>Taira-9 Universal Dual-Channel Generator</translation>
    </message>
    <message>
        <source>&amp;Подключиться</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>Подключиться|Подключение к генератору</source>
        <translation>Connect|Connect to the generator</translation>
    </message>
    <message>
        <source>О&amp;тключиться</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>Отключиться|Отключение от генератора</source>
        <translation>Disconnect|Disconnect from the generator</translation>
    </message>
    <message>
        <source>П&amp;араметры...</source>
        <translation>O&amp;ptions...</translation>
    </message>
    <message>
        <source>Параметры|Открытие диалогового окна для настройки параметров приложения</source>
        <translation>Options|Open the dialog of the program&apos;s options</translation>
    </message>
    <message>
        <source>&amp;Монитор</source>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <source>Монитор|Обмен с генератором: команды, их смысл, состояние и графики каналов</source>
        <translation>Monitor|Transfers with the generator: commands, their meaning, the state and the channels&apos; plots</translation>
    </message>
    <message>
        <source>&amp;Обновить</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>Обновить|Обновление параметров каналов генератора</source>
        <translation>Update|Send the channels&apos; values to the generator</translation>
    </message>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Домашняя страница</source>
        <translation>&amp;Home Page</translation>
    </message>
    <message>
        <source>Содержание...</source>
        <translation>Contents...</translation>
    </message>
    <message>
        <source>Выход канала &amp;A</source>
        <translation>Output of channel &amp;A</translation>
    </message>
    <message>
        <source>Канал A</source>
        <translation>Channel A</translation>
    </message>
    <message>
        <source>Выход канала &amp;B</source>
        <translation>Output of channel &amp;B</translation>
    </message>
    <message>
        <source>Канал B</source>
        <translation>Channel B</translation>
    </message>
    <message>
        <source>&amp;Генератор</source>
        <translation>&amp;Generator</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Канал</source>
        <translation>&amp;Channel</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Невозможно включить генератор!</source>
        <translation>Cannot switch the generator on!</translation>
    </message>
    <message>
        <source>Невозможно выключить генератор!</source>
        <translation>Cannot switch the generator off!</translation>
    </message>
    <message>
        <source>Подключение к устройству</source>
        <translation>Connecting to the device</translation>
    </message>
    <message>
        <source>Связь с генератором восстановлена</source>
        <translation>Link to the generator restored</translation>
    </message>
    <message>
        <source>Генератор не подключён: параметры каналов не отправлены</source>
        <translation>Generator not connected: the channels&apos; values were not sent</translation>
    </message>
    <message>
        <source>Не удалось открыть домашнюю страницу: не найден веб-браузер.
Адрес страницы: %1</source>
        <translation>The home page could not be opened: no web browser found.
The address of the page: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMonitor</name>
    <message>
        <source>Монитор</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Канал A</source>
        <translation>Channel A</translation>
    </message>
    <message>
        <source>Канал B</source>
        <translation>Channel B</translation>
    </message>
    <message>
        <source>Состояние прибора</source>
        <translation>Instrument state</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Оба канала</source>
        <translation>Both channels</translation>
    </message>
    <message>
        <source>Каналы в журнале</source>
        <translation>Channels in the log</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Фильтр журнала</source>
        <translation>Log filter</translation>
    </message>
    <message>
        <source>Сохранить трассу...</source>
        <translation>Save trace...</translation>
    </message>
    <message>
        <source>Открыть трассу...</source>
        <translation>Open trace...</translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Журнал обмена</source>
        <translation>Transfer log</translation>
    </message>
    <message>
        <source>График канала A</source>
        <translation>Channel A plot</translation>
    </message>
    <message>
        <source>График канала B</source>
        <translation>Channel B plot</translation>
    </message>
    <message>
        <source>Не удалось записать трассу в файл %1</source>
        <translation>Could not write the trace to the file %1</translation>
    </message>
    <message>
        <source>Трасса: %1; записей: %2</source>
        <translation>Trace: %1; transfers: %2</translation>
    </message>
    <message>
        <source>Обмен с прибором; записей: %1</source>
        <translation>Link to the instrument; transfers: %1</translation>
    </message>
    <message>
        <source>Трасса: %1; записей: %2; в журнале последние %3; не показано, но учтено в состоянии и сохраняется: %4</source>
        <translation>Trace: %1; transfers: %2; the log shows the last %3; not shown, but counted in the state and saved: %4</translation>
    </message>
    <message>
        <source>Обмен с прибором; записей: %1; в журнале последние %2; не показано и не сохраняется: %3</source>
        <translation>Link to the instrument; transfers: %1; the log shows the last %2; not shown and not saved: %3</translation>
    </message>
    <message>
        <source>Сохранить трассу</source>
        <translation>Save trace</translation>
    </message>
    <message numerus="yes">
        <source>Трасса сохранена неполной: журнал хранит последние %n записей обмена, не сохранено: %1.
Состояние прибора по такой трассе может отличаться от настоящего.</source>
        <translation>
            <numerusform>The trace was saved incomplete: the log keeps the last %n transfer, not saved: %1.
The instrument state from such a trace may differ from the real one.</numerusform>
            <numerusform>The trace was saved incomplete: the log keeps the last %n transfers, not saved: %1.
The instrument state from such a trace may differ from the real one.</numerusform>
        </translation>
    </message>
    <message>
        <source>Открыть трассу</source>
        <translation>Open trace</translation>
    </message>
    <message>
        <source>Трассы (*.trace *.txt);;Все файлы (*)</source>
        <translation>Traces (*.trace *.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Системный</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы.</source>
        <translation>The language changes at the next start of the program.</translation>
    </message>
    <message>
        <source>Не удалось сохранить параметры программы в файл
%1</source>
        <translation>The program&apos;s options could not be saved in the file
%1</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Цвета</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Канал A</source>
        <translation>Channel A</translation>
    </message>
    <message>
        <source>Канал B</source>
        <translation>Channel B</translation>
    </message>
    <message>
        <source>Удалённое управление</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Использовать внешний источник опорной частоты</source>
        <translation>Use an external reference clock</translation>
    </message>
    <message>
        <source>Тактовая частота</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Опорная частота</source>
        <translation>Reference frequency</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Результирующая частота</source>
        <translation>Resulting frequency</translation>
    </message>
    <message>
        <source>Подключаться к генератору при старте программы</source>
        <translation>Connect to the generator at start-up</translation>
    </message>
    <message>
        <source>Включать выходы после загрузки настроек</source>
        <translation>Switch the outputs on after loading a set-up</translation>
    </message>
    <message>
        <source>Восстанавливать последние настройки при запуске</source>
        <translation>Restore the last set-up at start-up</translation>
    </message>
    <message>
        <source>Менять несущую без сброса прибора</source>
        <translation>Change the carrier without resetting the instrument</translation>
    </message>
    <message>
        <source>Только для прибора, на котором вы это проверили: по своему устройству прибор сбрасывается при каждом изменении настроек.</source>
        <translation>Only for an instrument on which you have verified it: by design the instrument is reset on every change of settings.</translation>
    </message>
    <message>
        <source>Переподключаться к прибору автоматически</source>
        <translation>Reconnect to the instrument automatically</translation>
    </message>
    <message>
        <source>Когда связь с прибором потеряна, программа каждую секунду ищет его и подключается, как только он появится</source>
        <translation>When the link to the instrument is lost, the program looks for it every second and connects as soon as it appears</translation>
    </message>
    <message>
        <source>Цвета: Канал A</source>
        <translation>Colours: Channel A</translation>
    </message>
    <message>
        <source>Цвета: Канал B</source>
        <translation>Colours: Channel B</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Заголовок канала</source>
        <translation>Channel title</translation>
    </message>
    <message>
        <source>Активная панель</source>
        <translation>Active panel</translation>
    </message>
    <message>
        <source>Неактивная панель</source>
        <translation>Inactive panel</translation>
    </message>
    <message>
        <source>Опорная частота должна быть больше 0 МГц.
Исправьте значение в поле &quot;Опорная частота&quot;.</source>
        <translation>The reference frequency must be above 0 MHz.
Correct the value in the field &quot;Reference frequency&quot;.</translation>
    </message>
    <message>
        <source>Результирующая частота %1 МГц выше наибольшей тактовой частоты генератора %2 МГц.
Исправьте значение в поле &quot;Опорная частота&quot; или &quot;Множитель&quot;.</source>
        <translation>The resulting frequency %1 MHz is above the generator&apos;s highest clock frequency of %2 MHz.
Correct the value in the field &quot;Reference frequency&quot; or &quot;Multiplier&quot;.</translation>
    </message>
    <message>
        <source>Генератор подключается через мост FTDI на порту USB. Выберите, к какому из них подключаться:</source>
        <translation>The generator is connected through an FTDI bridge on a USB port. Choose the one to connect to:</translation>
    </message>
    <message>
        <source>Серийный номер</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Порт USB</source>
        <translation>USB port</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Обновить список</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Первый найденный</source>
        <translation>First found</translation>
    </message>
    <message>
        <source>есть</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>не подключён</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>Устройства FTDI не найдены.</source>
        <translation>No FTDI devices found.</translation>
    </message>
    <message>
        <source>Сейчас программа работает с виртуальным прибором: выбранный прибор будет использоваться при запуске без --device sim.</source>
        <translation>The program is running with the virtual instrument now: the chosen instrument is used when it is started without --device sim.</translation>
    </message>
    <message>
        <source>Сейчас программа подключается к прибору %1, названному в командной строке. Выбор вступает в силу при следующем подключении.</source>
        <translation>The program now connects to the instrument %1 named on the command line. The choice takes effect at the next connection.</translation>
    </message>
    <message>
        <source>Выбор вступает в силу при следующем подключении.</source>
        <translation>The choice takes effect at the next connection.</translation>
    </message>
    <message>
        <source>Принимать команды SCPI по сети (VISA, PyVISA)</source>
        <translation>Accept SCPI commands over the network (VISA, PyVISA)</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Адрес 127.0.0.1 открывает генератор только программам этого компьютера. Чтобы им управляли с других компьютеров, впишите адрес сетевого интерфейса (0.0.0.0 — все интерфейсы). Одновременно подключается один клиент.</source>
        <translation>The address 127.0.0.1 makes the generator available only to programs on this computer. To control it from other computers, enter the address of a network interface (0.0.0.0: all interfaces). One client can be connected at a time.</translation>
    </message>
    <message>
        <source>Разделы параметров</source>
        <translation>Option sections</translation>
    </message>
    <message>
        <source>Мосты FTDI</source>
        <translation>FTDI bridges</translation>
    </message>
</context>
<context>
    <name>TfrmSetupCells</name>
    <message>
        <source>Ячейки настроек</source>
        <translation>Set-up Cells</translation>
    </message>
    <message>
        <source>Ячейка</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Сохранена</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Ячейки 0–9: те же, что у команд *SAV и *RCL</source>
        <translation>Cells 0–9: the same as those of the *SAV and *RCL commands</translation>
    </message>
    <message>
        <source>&amp;Сохранить в ячейку</source>
        <translation>&amp;Save to Cell</translation>
    </message>
    <message>
        <source>Сохранить настройки панелей в выбранную ячейку</source>
        <translation>Save the panels&apos; set-up in the selected cell</translation>
    </message>
    <message>
        <source>&amp;Загрузить из ячейки</source>
        <translation>&amp;Load from Cell</translation>
    </message>
    <message>
        <source>Загрузить настройки из выбранной ячейки</source>
        <translation>Load the set-up from the selected cell</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Ячейки настроек…</source>
        <translation>Set-up C&amp;ells…</translation>
    </message>
    <message>
        <source>Ячейки настроек|Сохранение и загрузка настроек в ячейках 0–9</source>
        <translation>Set-up Cells|Save and load set-ups in cells 0–9</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>повреждена</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>В ячейке %1 уже есть настройки, сохранённые %2.
Заменить их?</source>
        <translation>Cell %1 already holds a set-up saved %2.
Replace it?</translation>
    </message>
    <message>
        <source>Ячейка %1 повреждена.
Заменить её?</source>
        <translation>Cell %1 is damaged.
Replace it?</translation>
    </message>
    <message>
        <source>Не удалось сохранить настройки в файл
%1
%2</source>
        <translation>The set-up could not be saved in the file
%1
%2</translation>
    </message>
    <message>
        <source>Настройки генератора</source>
        <translation>Generator set-up</translation>
    </message>
</context>
<context>
    <name>TfrmStepFill</name>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Заполнить столбец</source>
        <translation>Fill Column</translation>
    </message>
    <message>
        <source>Линейно</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Логарифмически</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Число &amp;точек</source>
        <translation>Number of &amp;points</translation>
    </message>
    <message>
        <source>&amp;Шаг</source>
        <translation>S&amp;tep</translation>
    </message>
    <message>
        <source>&amp;Столбец</source>
        <translation>&amp;Column</translation>
    </message>
    <message>
        <source>&amp;От</source>
        <translation>&amp;From</translation>
    </message>
    <message>
        <source>&amp;До</source>
        <translation>&amp;To</translation>
    </message>
    <message>
        <source>&amp;Масштаб</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>От</source>
        <translation>From</translation>
    </message>
    <message>
        <source>До</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Со ст&amp;роки</source>
        <translation>From &amp;row</translation>
    </message>
    <message>
        <source>Мно&amp;житель</source>
        <translation>&amp;Multiplier</translation>
    </message>
    <message>
        <source>Число точек</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Множитель</source>
        <translation>Multiplier</translation>
    </message>
</context>
<context>
    <name>TfrmStepList</name>
    <message>
        <source>Список шагов</source>
        <translation>Step List</translation>
    </message>
    <message>
        <source>Списки шагов (*.csv);;Все файлы (*)</source>
        <translation>Step lists (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Открыть список шагов</source>
        <translation>Open Step List</translation>
    </message>
    <message>
        <source>Сохранить список шагов</source>
        <translation>Save Step List</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Прочитать список шагов из файла CSV</source>
        <translation>Read a step list from a CSV file</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Записать список шагов в файл CSV</source>
        <translation>Write the step list to a CSV file</translation>
    </message>
    <message>
        <source>Добавить строку</source>
        <translation>Add Row</translation>
    </message>
    <message>
        <source>Добавить пустую строку под текущей</source>
        <translation>Add an empty row below the current one</translation>
    </message>
    <message>
        <source>Удалить строки</source>
        <translation>Delete Rows</translation>
    </message>
    <message>
        <source>Удалить выделенные строки</source>
        <translation>Delete the selected rows</translation>
    </message>
    <message>
        <source>Заполнить…</source>
        <translation>Fill…</translation>
    </message>
    <message>
        <source>Заполнить столбец значениями от одного до другого</source>
        <translation>Fill a column with values from one to another</translation>
    </message>
    <message>
        <source>Пустая ячейка оставляет значение предыдущей строки; Delete очищает ячейки</source>
        <translation>An empty cell keeps the previous row&apos;s value; Delete clears cells</translation>
    </message>
    <message>
        <source>Один раз</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Число раз:</source>
        <translation>Number of times:</translation>
    </message>
    <message>
        <source>До остановки</source>
        <translation>Until stopped</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forwards</translation>
    </message>
    <message>
        <source>Вперёд и назад</source>
        <translation>Forwards and back</translation>
    </message>
    <message>
        <source>«Вперёд и назад»: строки до последней, затем обратно до первой</source>
        <translation>&quot;Forwards and back&quot;: the rows to the last one, then back to the first</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Воспроизвести список шагов (после паузы — продолжить)</source>
        <translation>Play the step list (after a pause: resume)</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Остановить на текущей строке с её значениями</source>
        <translation>Stop at the current row with its values</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Закончить воспроизведение; значения последней строки остаются</source>
        <translation>End the run; the last row&apos;s values stay</translation>
    </message>
    <message>
        <source>%v из %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <source>Повтор:</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>Порядок:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Список &amp;шагов…</source>
        <translation>Step &amp;List…</translation>
    </message>
    <message>
        <source>Список шагов|Таблица частот, уровней и фаз обоих каналов, воспроизводимая по шагам</source>
        <translation>Step List|A table of both channels&apos; frequencies, levels and phases played step by step</translation>
    </message>
    <message>
        <source>Не удалось открыть список шагов
%1
%2</source>
        <translation>The step list could not be opened
%1
%2</translation>
    </message>
    <message>
        <source>Список шагов — %1</source>
        <translation>Step List — %1</translation>
    </message>
    <message>
        <source>Список шагов не сохранён: %1</source>
        <translation>Step list not saved: %1</translation>
    </message>
    <message>
        <source>Не удалось сохранить список шагов
%1
%2</source>
        <translation>The step list could not be saved
%1
%2</translation>
    </message>
    <message>
        <source>Список шагов не запущен: %1</source>
        <translation>Step list not started: %1</translation>
    </message>
    <message>
        <source>Прошло %1, осталось %2</source>
        <translation>%1 elapsed, %2 left</translation>
    </message>
    <message>
        <source>Прошло %1</source>
        <translation>%1 elapsed</translation>
    </message>
    <message>
        <source>Выполнено шагов: %1</source>
        <translation>Steps done: %1</translation>
    </message>
    <message>
        <source>Число повторов</source>
        <translation>Number of repeats</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>Файл трассы %1 не найден</source>
        <translation>Trace file %1 not found</translation>
    </message>
    <message>
        <source>Не удалось открыть файл трассы %1
Причина: %2</source>
        <translation>Could not open the trace file %1
Cause: %2</translation>
    </message>
    <message>
        <source>Файл %1 больше %2 МБ: это не трасса</source>
        <translation>The file %1 is larger than %2 MB: it is not a trace</translation>
    </message>
    <message>
        <source>Файл %1 больше %2 байт: это не трасса</source>
        <translation>The file %1 is larger than %2 bytes: it is not a trace</translation>
    </message>
    <message>
        <source>Файл трассы %1, строка %2 не является записью обмена: «%3»</source>
        <translation>Trace file %1, line %2 is not a transfer: “%3”</translation>
    </message>
    <message>
        <source>Файл трассы %1, строка %2: опорная частота задаётся одной строкой «REF &lt;МГц&gt; MHz» до первой записи обмена: «%3»</source>
        <translation>Trace file %1, line %2: the reference is given by one line “REF &lt;MHz&gt; MHz” before the first transfer: “%3”</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл трассы %1</source>
        <translation>Could not read the trace file %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл трассы %1
Причина: %2</source>
        <translation>Could not read the trace file %1
Cause: %2</translation>
    </message>
</context>
<context>
    <name>ZyPanel</name>
    <message>
        <source>Универсальный двухканальный генератор Тайра-9</source>
        <translation>Taira-9 Universal Dual-Channel Generator</translation>
    </message>
    <message>
        <source>Монитор недоступен: не загружается модуль %1.
%2</source>
        <translation>The monitor is not available: the module %1 cannot be loaded.
%2</translation>
    </message>
</context>
</TS>
