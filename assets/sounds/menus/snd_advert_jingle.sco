; A commercial: a chase, the product's landing at a second and a half, and the brand's fanfare.
; loudness -20
$SKY
i "Horn"     0.00  0.13  -11  50 0.1 2200            ; chase
i "Horn"     0.15  0.13  -11  57 0.1 2200
i "Horn"     0.30  0.13  -11  51 0.1 2200
i "Horn"     0.45  0.13  -11  58 0.1 2200
i "Horn"     0.60  0.13  -11  52 0.1 2200
i "Horn"     0.75  0.13  -11  59 0.1 2200
i "Horn"     0.90  0.13  -11  53 0.1 2200
i "Horn"     1.05  0.13  -11  60 0.1 2200
i "Horn"     1.20  0.13  -11  54 0.1 2200
i "Thump"    1.5   0.4   -3   160 40 3               ; landing
i "Strike"   1.5   0.6   -12  440 $BELL
i "Horn"     2.0   0.18  -8   67 0.1 3000            ; fanfare
i "Horn"     2.18  0.18  -8   71 0.1 3000
i "Horn"     2.36  0.18  -8   69 0.1 3000
i "Horn"     2.6   1.0   -7   74 0.05 3400
i "Horn"     2.6   1.0   -11  71 0.05 2400
i "Horn"     2.6   1.0   -10  55 0.05 1500
i "Scatter"  2.65  0.6   -17  3500 7000 $BELL 9 0.35 ; sparkle
