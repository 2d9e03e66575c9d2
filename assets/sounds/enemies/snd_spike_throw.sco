; The spike thrower throws a spike.
; loudness -23
$NEAR
i "Thump"  0     0.07  -3  380 130 2                       ; pop
i "Voice"  0     0.12  -5  190 220 150 $OO $EH 0.95 0.6 0  ; grunt
i "Noise"  0.02  0.3   -3  4200 1500 0.2 0.1               ; whistle
