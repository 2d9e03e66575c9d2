; An achievement is earned.
; loudness -20
$SKY
i "Horn"     0     0.2  -8   57 0.1 3000             ; fanfare
i "Horn"     0.14  0.2  -8   62 0.1 3000
i "Horn"     0.28  0.2  -8   64 0.1 3000
i "Horn"     0.42  1.5  -7   69 0.05 3400
i "Horn"     0.42  1.5  -11  66 0.05 2400
i "Horn"     0.42  1.5  -10  50 0.05 1500
i "Strike"   0.42  1.4  -8   1760 $BELL              ; medal
i "Scatter"  0.5   0.7  -17  3500 7000 $BELL 9 0.35  ; glitter
